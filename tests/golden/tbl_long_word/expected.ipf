
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:table cols='4 60 40 41 '.

:row.
:c.Item
:c.Name
:c.Note
:c.Key
:row.
:c.doc
:c.ConfigurationValueForTheLongestNamesOfTheReferenceTableEntry
:c.kept 
whole in a column as wide as the word however long the rest of this cell grows
:c.IdentifierOneCharacterPastTheColumnLimits:etable.

:euserdoc.
