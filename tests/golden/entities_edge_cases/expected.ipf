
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
&amp.abcdefghijk&semi.
ab
:euserdoc.
