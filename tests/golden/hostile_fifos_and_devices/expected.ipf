
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


a FIFO

.br

a socket

.br

a directory

.br

zero

.br

full

.br

:link reftype=hd res=105.a page:elink.

.br
a FIFO picture
a FIFO bitmap

.*---------------------------------[ @RUNUPPER@/FIFO.HTM ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/SOCKET.HTM ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/FOLDER.HTM ]-----------------------------------

.*---------------------------------[ /DEV/ZERO ]-----------------------------------

.*---------------------------------[ /DEV/FULL ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/PAGE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/PAGE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=105.Page
A page of the site&per.
:euserdoc.
