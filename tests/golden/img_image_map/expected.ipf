
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.A:elink.

.br
:artwork name='nav.bmp' runin.
:artlink.

 
:link reftype=hd res=101 x=10 y=20 cx=100 cy=50.
 
:link reftype=hd res=100 x=0 y=0 cx=40 cy=30.
 
:link reftype=hd res=101 x=5 y=5 cx=10 cy=20.
 
:link reftype=hd res=104 x=50 y=30 cx=20 cy=20.
 
:link reftype=hd refid=doc x=1 y=2 cx=29 cy=38.
 
:link reftype=hd res=100 x=50 y=50 cx=-30 cy=-40.

:link reftype=hd res=107 x=0 y=0 cx=1 cy=1.
:eartlink.


.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Page A

.*---------------------------------[ B.HTM ]-----------------------------------
.* Panel heading made while reading:[B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Page B

.*---------------------------------[ C.HTM ]-----------------------------------
.* Panel heading made while reading:[C.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=104.Page C

.*---------------------------------[ D.HTM ]-----------------------------------
.* Panel heading made while reading:[D.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=107.Page D
:euserdoc.
