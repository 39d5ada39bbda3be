
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


:link reftype=hd res=100.A:elink.

.br

:link reftype=hd res=101.B:elink.

.br

.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Page A

:link reftype=hd res=102.C:elink.

.br

:link reftype=hd refid=doc.home:elink.

.br

:link reftype=hd res=101.B again:elink.

.br

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Page B

:link reftype=hd res=100.A again:elink.

.br

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/C.HTM]
.* Refenced from:[@RUNUPPER@/A.HTM]
.*------------------------------------------------
:h1 res=102.Page C
end
:euserdoc.
