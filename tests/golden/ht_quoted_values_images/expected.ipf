
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artwork name='pic.bmp' runin.
:artwork name='pic.bmp' runin.
:artwork name='pic.bmp' runin.
:artlink.

 
:link reftype=hd res=100 x=0 y=0 cx=10 cy=10.
 
:link reftype=hd res=101 x=10 y=0 cx=10 cy=10.
:eartlink.

:artwork name='pic.bmp' runin.
:artlink.

 
:link reftype=hd res=100 x=0 y=0 cx=20 cy=20.
:eartlink.


.*---------------------------------[ A.HTM ]-----------------------------------
.* Panel heading made while reading:[A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Page A
A text

.*---------------------------------[ B.HTM ]-----------------------------------
.* Panel heading made while reading:[B.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Page B
B text
:euserdoc.
