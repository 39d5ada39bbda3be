
.*---------------------------------[ DOC/INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


:link reftype=hd res=100.A chapter:elink.

.br

The shared terms

.br
the logo

.*---------------------------------[ DOC/CHAPTER.HTM ]-----------------------------------
.* Panel heading made while reading:[DOC/CHAPTER.HTM]
.* Refenced from:[DOC/INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Chapter
A chapter of the manual&per.
:euserdoc.
