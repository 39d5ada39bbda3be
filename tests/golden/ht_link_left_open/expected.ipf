
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.first
:elink.
:link reftype=hd res=101.second:elink.

.br

:link reftype=hd res=102.left open
:elink.
.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.first

A text

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.second

:link reftype=hd res=103.to y
:elink.
.*------------------------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[@RUNUPPER@/B.HTM]
.*------------------------------------------------
:h2 res=103.y
y

.br

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=102.left open

:h2 res=104.x
x

.br

:link reftype=hd res=104.dangling
:elink.:euserdoc.
