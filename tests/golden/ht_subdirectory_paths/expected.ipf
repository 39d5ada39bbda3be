
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.sub:elink.

.br

:link reftype=hd res=101.top x:elink.

.br

.*---------------------------------[ @RUNUPPER@/SUB/PAGE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/PAGE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Sub

:link reftype=hd res=102.here:elink.

.br

:link reftype=hd res=102.dot:elink.

.br

:link reftype=hd res=101.up:elink.

.br

:link reftype=hd res=101.up bsl:elink.

.br

:link reftype=hd res=102.up and down:elink.

.br

:link reftype=hd res=107.deeper:elink.

.br

.*---------------------------------[ @RUNUPPER@/X.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/X.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Top x

.*---------------------------------[ @RUNUPPER@/SUB/X.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/X.HTM]
.* Refenced from:[@RUNUPPER@/SUB/PAGE.HTM]
.*------------------------------------------------
:h1 res=102.Sub x

.*---------------------------------[ @RUNUPPER@/SUB/SUB/X.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/SUB/X.HTM]
.* Refenced from:[@RUNUPPER@/SUB/PAGE.HTM]
.*------------------------------------------------
:h1 res=107.Deep x
:euserdoc.
