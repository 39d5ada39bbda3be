
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artwork name='a.bmp' runin.
:artlink.
:eartlink.

:artwork name='a.bmp' runin.
:euserdoc.
