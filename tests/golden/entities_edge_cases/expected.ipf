
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
AT&amp.T
x<y
fish &amp. chips
a/b
a/b
aA B
<<
a¸b
abcdefghijk&semi.
ab
:euserdoc.
