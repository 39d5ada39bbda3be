
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


:link reftype=hd res=100.to x in b:elink.

.br

:link reftype=hd res=101.to x in c:elink.

.br

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=102.Page B
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h2 res=100.x
X of B

.br

:link reftype=hd res=100.self:elink.

.br

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=103.Page C
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h2 res=101.x
X of C

.br
again

.br

:link reftype=hd res=102.page b:elink.

.br
:euserdoc.
