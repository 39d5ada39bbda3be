
.*---------------------------------[ INTRO.HTM ]-----------------------------------
:userdoc.
:h1 name=intro id=100.Intro
Text

.*---------------------------------[ MAPS.HTM ]-----------------------------------
:h1 name=maps id=101.MAPS&per.HTM
:artlink.

 
:link reftype=hd refid=100 x=1 y=2 cx=2 cy=2.
:eartlink.

:euserdoc.
