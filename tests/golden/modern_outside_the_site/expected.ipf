
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.Start
:p.
the passwords

.br
:p.
a FIFO

.br
:p.
:link reftype=hd res=102.a page:elink.

.br
:p.a picture above the site
:p.a FIFO picture

.*---------------------------------[ @RUNUPPER@/FIFO.HTM ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/PAGE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/PAGE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=102.Page
:p.A page of the site&per.
:euserdoc.
