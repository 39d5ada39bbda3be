
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
ab
cabcdefghijk&semi.
de
fg
:euserdoc.
