
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
beforeafter&amp.abcdefghijk&semi.
:euserdoc.
