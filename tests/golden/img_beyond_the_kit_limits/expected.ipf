
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
A photo of 9000 x 9000 pixels
A scan of 16384 x 16384 pixels
A banner 8193 pixels wide
A pole 8193 pixels tall
:euserdoc.
