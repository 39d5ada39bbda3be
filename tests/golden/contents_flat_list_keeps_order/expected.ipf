
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.Flat
:ul compact.
:li.
:link reftype=hd res=100.B:elink.:li.
:link reftype=hd res=101.A:elink.:eul.


.br

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.B
:ul compact.
:li.
:link reftype=hd res=102.C:elink.:eul.


.br

.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.A
:p.A text&per.

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[@RUNUPPER@/B.HTM]
.*------------------------------------------------
:h1 res=102.C
:p.C text&per.
:euserdoc.
