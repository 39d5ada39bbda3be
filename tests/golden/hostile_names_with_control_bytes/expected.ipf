
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


:link reftype=hd res=100.Page B:elink.

.br
References &lbrk.&rbrk. &lbrk.	&rbrk. end

.*---------------------------------[ @RUNUPPER@/B%0A.IM SECRET.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B%0A.IM SECRET.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.B
B text 
:link reftype=hd res=101.to C:elink.

.br

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[@RUNUPPER@/B%0A.IM SECRET.HTM]
.*------------------------------------------------
:h1 res=101.C
C text
:euserdoc.
