
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
:hp2.read:ehp2. as bold
:euserdoc.
