
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=start id=100.Start
:p.
:link reftype=hd res=101.C:elink. 
:link reftype=hd res=102.B:elink.

.br

.*---------------------------------[ B.HTM ]-----------------------------------
.* Panel heading made while reading:[B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h2 res=102 name=bee.B
:ul compact.
:li.
:link reftype=hd res=103.B one:elink.:eul.


.br

.*---------------------------------[ @RUNUPPER@/B1.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B1.HTM]
.* Refenced from:[B.HTM]
.*------------------------------------------------
:h3 res=103.B one
:p.Below B&per.

.*---------------------------------[ C.HTM ]-----------------------------------
.* Panel heading made while reading:[C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h2 res=101 name=cee.C
:p.Last&per.
:euserdoc.
