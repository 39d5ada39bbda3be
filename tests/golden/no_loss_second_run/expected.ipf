
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='old.BMP' runin.
:artwork name='new.BMP' runin.
A line added before the second run
:euserdoc.
