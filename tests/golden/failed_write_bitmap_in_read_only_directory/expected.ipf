
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

A grey square beside the text
The same square again
:euserdoc.
