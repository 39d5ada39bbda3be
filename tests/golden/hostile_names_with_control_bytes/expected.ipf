
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


:link reftype=hd res=100.Page B:elink.

.br

:link reftype=hd res=101.Page D:elink.

.br
References &lbrk.&rbrk. &lbrk.	&rbrk. end

.*---------------------------------[ @RUNUPPER@/B%0A.IM SECRET.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B%0A.IM SECRET.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.B
B text 
:link reftype=hd res=102.to C:elink.

.br

.*---------------------------------[ @RUNUPPER@/D%0A.IM SECRET/PAGE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/D%0A.IM SECRET/PAGE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.D
 after it

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[@RUNUPPER@/B%0A.IM SECRET.HTM]
.*------------------------------------------------
:h1 res=102.C
C text
:euserdoc.
