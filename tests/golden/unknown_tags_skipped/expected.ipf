
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

one two
b'>c
x>y
zabcdefghijk&semi.
t
:euserdoc.
