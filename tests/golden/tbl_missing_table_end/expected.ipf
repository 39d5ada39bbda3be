
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
x
:dl compact tsize=5.
:dt.a:dd.b
:edl.

.br
:euserdoc.
