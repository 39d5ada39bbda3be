
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
ab
c&amp.abcdefghijk&semi.
de
fg
:euserdoc.
