
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
Text&per.

:link reftype=hd res=100.
.*------------------------------------------------
.* Panel heading made while reading:[INDEX.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:elink.:h1 res=100.INDEX&per.HTM
More&per.
:euserdoc.
