
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
PicNameNote

.br
:artwork name='a.bmp'.     firstone

.br
:artwork name='b.bmp'.     second
.br
:p.


:table cols='22 3 3 '.

:row.
:c.a
:c.b
:c.c
:row.
:c.:artwork name='c.bmp'.:etable.
:euserdoc.
