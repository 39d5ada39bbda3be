
.*---------------------------------[ INTRO.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=intro id=100.Intro
n

.*---------------------------------[ LAST.HTM ]-----------------------------------
:h1 name=last id=101.Last
Last text
:euserdoc.
