
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:hp2.read:ehp2. as bold
:euserdoc.
