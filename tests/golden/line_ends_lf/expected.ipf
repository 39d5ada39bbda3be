
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
First line
Second &lbrk.line&rbrk.
Thirdline
A  inside
&amp.abcdefghijk&semi.
end
:euserdoc.
