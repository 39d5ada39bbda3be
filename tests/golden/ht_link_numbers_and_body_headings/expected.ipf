
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.to a:elink.

.br

:link reftype=hd res=101.to b:elink.

.br

:link reftype=hd res=100.a again:elink.

.br

:link reftype=hd res=103.see
c:elink.

.br

:link reftype=hd res=104.:elink.

.br

.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.to a
Aaa

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.to b
Bbb

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=103.see
c
Ccc

.*---------------------------------[ @RUNUPPER@/D.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/D.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=104.D&per.HTM
Late
Ddd
:euserdoc.
