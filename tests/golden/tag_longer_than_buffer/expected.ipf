
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
beforeafterabcdefghijk&semi.
:euserdoc.
