
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.Sub:elink.

.br

.*---------------------------------[ @RUNUPPER@/SUB/PAGE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/PAGE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Sub page
:artwork name='sub/pic.BMP' runin. and :artwork name='top.BMP' runin.
:artwork name='sub/pic.BMP' runin.
:artlink.

 
:link reftype=hd res=101 x=0 y=0 cx=10 cy=10.
:eartlink.


.*---------------------------------[ @RUNUPPER@/SUB/OTHER.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/OTHER.HTM]
.* Refenced from:[@RUNUPPER@/SUB/PAGE.HTM]
.*------------------------------------------------
:h1 res=101.Other
:artwork name='sub/pic.BMP' runin.
:euserdoc.
