
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:artwork name='bitmap.bmp' runin.
:artwork name='gif.BMP' runin.
:artwork name='pcx.BMP' runin.
:artwork name='tiff.BMP' runin.
:artwork name='targa.BMP' runin.
:artwork name='ilbm.BMP' runin.
:artwork name='yuv.BMP' runin.
:artwork name='greymap.BMP' runin.
:artwork name='pixmap.BMP' runin.
:artwork name='kips.BMP' runin.
:artwork name='iax.BMP' runin.
:artwork name='xbitmap.BMP' runin.
:artwork name='sprite.BMP' runin.
:artwork name='pseg.BMP' runin.
:euserdoc.
