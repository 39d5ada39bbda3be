
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
The first version of the page&per.
A line added after the second run&per.
:euserdoc.
