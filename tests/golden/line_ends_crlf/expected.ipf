
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
First line
Second &lbrk.line&rbrk.
Thirdline
A  inside
abcdefghijk&semi.
end
:euserdoc.
