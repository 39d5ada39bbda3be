
.*---------------------------------[ PLAIN.HTM ]-----------------------------------
:userdoc.
Plain title

:link reftype=hd res=100.to body:elink.

.br

:link reftype=hd res=101.extra:elink.

.br

.*---------------------------------[ @RUNUPPER@/BODY.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/BODY.HTM]
.* Refenced from:[PLAIN.HTM]
.*------------------------------------------------
:h2 res=100 name=body.BODY&per.HTM
Body text

.*---------------------------------[ @RUNUPPER@/EXTRA.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/EXTRA.HTM]
.* Refenced from:[PLAIN.HTM]
.*------------------------------------------------
:h1 res=101.Extra
Extra text
:euserdoc.
