
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.Start

:link reftype=hd refid=doc.to part:elink.

.br
Part

:link reftype=hd res=103.to sec:elink.

.br
Old

:link reftype=hd refid=doc.to old:elink.

.br

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=103.B
Intro
Section
:euserdoc.
