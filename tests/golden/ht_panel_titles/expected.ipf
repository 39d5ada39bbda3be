
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.to a:elink.

.br

:link reftype=hd res=101.:elink.

.br

.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Preface
:font facename=Helv size=24x24.
.br
Preface
.br
:font facename=Helv size=0x0.Text of a

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.B&per.HTM
Text of b
:euserdoc.
