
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


:table cols='3 3 3 '.

:row.
:c.:artwork name='b.bmp' runin.
:c.xy
:c.z:etable.
:euserdoc.
