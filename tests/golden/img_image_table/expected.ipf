
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
PicNameNote

.br
:artwork name='a.BMP' runin.     firstone

.br
:artwork name='b.bmp' runin.     second
.br
:p.

:artwork name='b.bmp' runin.
.br
xy
.br
z
.br
:euserdoc.
