
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
one
.br
two
.br
three
.br
four
:euserdoc.
