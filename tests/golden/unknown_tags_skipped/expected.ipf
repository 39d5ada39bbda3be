
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

one two
b'>c
x>y
z&amp.abcdefghijk&semi.
t
:euserdoc.
