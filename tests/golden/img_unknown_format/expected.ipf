
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
 one
 two
:artwork name='noext.BMP' runin.
:euserdoc.
