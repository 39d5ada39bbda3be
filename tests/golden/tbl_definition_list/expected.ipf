
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:dl compact tsize=5.
:dt.ab:dd.c:dt.d:dd.efghij:edl.

.br

:euserdoc.
