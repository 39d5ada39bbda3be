
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
Body text
Main
End

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.B
B

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.C
C
:euserdoc.
