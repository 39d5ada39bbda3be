
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
The logo at its own size&colon. :artwork name='logo.BMP' runin.
Compressed&comma. at twice its size&colon. :artwork name='wide.BMP' runin.
A photo with alpha&colon. :artwork name='photo.BMP' runin.
A drawing cut short&colon. Broken drawing
:euserdoc.
