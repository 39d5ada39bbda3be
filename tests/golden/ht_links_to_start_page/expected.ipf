
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


:link reftype=hd res=100.B:elink.

.br

.*---------------------------------[ @RUNUPPER@/SUB/B.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Page B

:link reftype=hd refid=doc.home:elink.

.br
:artwork name='pic.bmp' runin.
:artlink.

 
:link reftype=hd refid=doc x=0 y=0 cx=2 cy=2.
:eartlink.

:euserdoc.
