
.*---------------------------------[ BOOK/INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='img/pic.BMP' runin.
:artwork name='img/pic.BMP' runin.
:artwork name='book/local.BMP' runin.
:euserdoc.
