
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:hp2.bold still bold end:ehp2.
:hp1.italic still italic end:ehp1.
:hp2.left open
:ehp2.:euserdoc.
