
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
long path

.br
long name

.br
long anchor

.br
deep

.br
long page anchor

.br

:link reftype=hd res=100.short:elink.

.br

.*---------------------------------[ @RUNUPPER@/Q.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/Q.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.short
Q text
:euserdoc.
