
.*---------------------------------[ PAGE.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
Read as page&per.htm
:euserdoc.
