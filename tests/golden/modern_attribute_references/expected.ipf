
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM

:link reftype=hd res=100.by number:elink.

.br

:link reftype=hd res=100.by name:elink.

.br

:link reftype=hd res=100.as written:elink.

.br

:link reftype=hd res=103.Latin-1:elink.

.br
<caf‚> &amp. &amp.foo&semi.

.*---------------------------------[ @RUNUPPER@/CAFÃ©.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CAFÃ©.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Caf‚
Text

.*---------------------------------[ @RUNUPPER@/LATIN.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/LATIN.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=103.Latin
caf‚ caf‚
:euserdoc.
