
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
aÿb
c
>ÿd
e
ÿ:euserdoc.
