
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:h2 res=100.sec
Section

.br
:h2 res=101.one
One

.br
:h2 res=102.two
Two

.br

:link reftype=hd res=100.to sec:elink.

.br

:link reftype=hd res=101.to one:elink.

.br

:link reftype=hd res=102.to two:elink.

.br

:link reftype=hd res=103.single:elink.

.br

:link reftype=hd res=104.bare:elink.

.br

.*---------------------------------[ @RUNUPPER@/SINGLE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SINGLE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=103.Single
S text

.*---------------------------------[ @RUNUPPER@/BARE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/BARE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=104.Bare
B text
:euserdoc.
