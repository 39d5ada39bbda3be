
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
introcaptionleadgap
:dl compact tsize=7.
:dt.atail:dd.b:dt.c:dd.d:edl.

.br
end
:euserdoc.
