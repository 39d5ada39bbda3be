
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='nothere.BMP' runin.Caption
:artwork name='nothere.BMP' runin.
:artwork name='nodir/x.BMP' runin.
:euserdoc.
