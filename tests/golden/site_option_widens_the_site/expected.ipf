
.*---------------------------------[ DOC/INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


:link reftype=hd res=100.A chapter:elink.

.br

:link reftype=hd res=101.The shared terms:elink.

.br
:artwork name='images/logo.BMP' runin.

.*---------------------------------[ DOC/CHAPTER.HTM ]-----------------------------------
.* Panel heading made while reading:[DOC/CHAPTER.HTM]
.* Refenced from:[DOC/INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Chapter
A chapter of the manual&per.

.*---------------------------------[ @RUNUPPER@/SHARED/TERMS.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SHARED/TERMS.HTM]
.* Refenced from:[DOC/INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Terms
Terms that several manuals share&per.
:euserdoc.
