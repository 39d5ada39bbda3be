
.*---------------------------------[ SUB.D/INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
In sub/d
:euserdoc.
