
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.Attributes

:link reftype=hd res=100.to b:elink.

.br

:link reftype=hd res=101.to c:elink.

.br

:link reftype=hd res=102.to r&amp.d:elink.

.br
:artwork name='pic.bmp' runin.
:artwork name='pic.bmp' runin.
:artwork name='pic.bmp' runin.
:artlink.


:link reftype=hd res=105 x=0 y=0 cx=10 cy=20.

:link reftype=hd res=102 x=10 y=0 cx=10 cy=20.
:eartlink.

:font facename=Courier size=13x8.code:font facename=default size=0x0.
plain

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.B
B text

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.C
C text

.*---------------------------------[ @RUNUPPER@/R&D.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/R&D.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=102.R&amp.D
R and D text

.*---------------------------------[ D.HTM ]-----------------------------------
.* Panel heading made while reading:[D.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=105.D
Part text
:euserdoc.
