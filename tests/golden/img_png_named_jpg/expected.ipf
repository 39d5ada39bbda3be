
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='pic.BMP' runin. a PNG named as a JPEG
:euserdoc.
