
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
PicNameNote

.br
:artwork name='a.bmp' runin.     firstone

.br
:artwork name='b.bmp' runin.     second
.br
:p.


:table cols='3 3 3 '.

:row.
:c.a
:c.b
:c.c
:row.
:c.:artwork name='c.bmp' runin.:etable.
:euserdoc.
