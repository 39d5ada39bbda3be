
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

ok
a?b
?&lpar.c ?
:euserdoc.
