
.*---------------------------------[ UNI00007.HTM ]-----------------------------------
:userdoc.
:h2 name=intro id=100.Seven
Text seven

.*---------------------------------[ CHAPTER.HTM ]-----------------------------------
:h3 name=chapter id=101.CHAPTER&per.HTM

:link reftype=hd refid=100.seven:elink.

.br

:link reftype=hd res=103.linked:elink.

.br

:link reftype=hd res=104.other:elink.

.br

.*---------------------------------[ @RUNUPPER@/LINKED.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/LINKED.HTM]
.* Refenced from:[CHAPTER.HTM]
.*------------------------------------------------
:h2 res=103 name=linked.Linked page
Linked text

.*---------------------------------[ @RUNUPPER@/OTHER.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/OTHER.HTM]
.* Refenced from:[CHAPTER.HTM]
.*------------------------------------------------
:h1 res=104.other
Other text

.*---------------------------------[ LAST.HTM ]-----------------------------------
:h4 name=last id=105.Last
Last text
:euserdoc.
