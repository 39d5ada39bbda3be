
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
above
:lines.
:font facename=Courier size=13x8.
:font facename=default size=0x0.
:elines.

below
:euserdoc.
