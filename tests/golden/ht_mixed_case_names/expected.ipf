
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.intro:elink.

.br

:link reftype=hd res=101.setup:elink.

.br

.*---------------------------------[ @RUNUPPER@/GUIDE/INTRO.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/GUIDE/INTRO.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Intro

:link reftype=hd res=101.setup:elink.

.br

:link reftype=hd refid=doc.home:elink.

.br

.*---------------------------------[ @RUNUPPER@/GUIDE/SETUP.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/GUIDE/SETUP.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Setup

:link reftype=hd res=100.back:elink.

.br
:euserdoc.
