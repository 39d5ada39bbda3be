
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:font facename=Courier size=13x8.code small:font facename=default size=0x0. plain text
red
:euserdoc.
