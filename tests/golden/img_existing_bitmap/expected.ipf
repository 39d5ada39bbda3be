
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='pic.bmp' runin.
:artwork name='pic.bmp' runin.
:artwork name='pic.bmp' runin.
:artwork name='Gone.bmp' runin.
:euserdoc.
