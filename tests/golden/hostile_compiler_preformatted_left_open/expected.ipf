
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:lines.
:font facename=Courier size=13x8.
code
:font facename=default size=0x0.:elines.
:euserdoc.
