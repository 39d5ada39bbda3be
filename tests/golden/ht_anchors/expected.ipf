
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.up:elink.

.br
.* Panel heading made while reading:[INDEX.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h2 res=100.top
Top here

.br

:link reftype=hd res=100.up again:elink.

.br

:link reftype=hd refid=doc.other case:elink.

.br

:link reftype=hd res=102.to sec:elink.

.br

:link reftype=hd res=102.sec again:elink.

.br

:link reftype=hd res=104.page p:elink.

.br
:h2 res=105.a&colon.b
colon

.br

.*---------------------------------[ @RUNUPPER@/P.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/P.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=104.Page P
.* Panel heading made while reading:[@RUNUPPER@/P.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h2 res=102.sec
Section

.br
:h2 res=106.low
Low

.br

:link reftype=hd res=106.to low:elink.

.br
:euserdoc.
