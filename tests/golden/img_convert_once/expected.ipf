
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='pic.BMP' runin. first
:artwork name='pic.BMP' runin. second
:artwork name='pic.BMP' runin.third
:artwork name='grey.BMP' runin.
:euserdoc.
