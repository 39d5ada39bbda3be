
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
Pictures in their own colours and depths&per.
:artwork name='lab.BMP' runin.
:artwork name='premultiplied.BMP' runin.
:artwork name='grey12.BMP' runin.
:artwork name='cmyk16.BMP' runin.
:artwork name='palette.BMP' runin.
:artwork name='grey16.BMP' runin.
:artwork name='clip.BMP' runin.
:artwork name='greyalpha.BMP' runin.
Planes cut short
:euserdoc.
