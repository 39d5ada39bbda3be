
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

a
.br
b
.br
c
.br
:artwork name='c.bmp' runin.
.br
:euserdoc.
