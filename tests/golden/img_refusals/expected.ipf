
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:artwork name='pic.BMP' runin.
:artwork name='pic.BMP' runin.
:artwork name='pic.BMP' runin.
:euserdoc.
