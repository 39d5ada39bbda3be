
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.INDEX&per.HTM
:hp2.read:ehp2. as bold
:euserdoc.
