
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='low.BMP' runin.
:artwork name='low.BMP' runin.
:artwork name='low.BMP' runin.
:artwork name='high.BMP' runin.
:euserdoc.
