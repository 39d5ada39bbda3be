
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='photo.BMP' runin. one
:artwork name='photo.BMP' runin. two
:artwork name='broken.BMP' runin.
:artwork name='noext.BMP' runin.
:euserdoc.
