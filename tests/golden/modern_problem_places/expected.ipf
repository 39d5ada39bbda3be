
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.Start

:link reftype=hd res=100.to b:elink.

.br

gone

.br
news
Broken
bare

notes

.br

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.B
Gone
js
:artwork name='pic.BMP' runin.

lost

.br
:hp2.bold refused:ehp2.
&amp.bogus&semi. entity

.*---------------------------------[ @RUNUPPER@/MISSING.HTM ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/@RUNUPPER@/LOST.HTM ]-----------------------------------
:euserdoc.
