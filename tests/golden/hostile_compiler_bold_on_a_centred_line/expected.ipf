
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

.ce :hp2.Centred
bold plain
:euserdoc.
