
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=106.to a:elink.

.br

:link reftype=hd res=106.to bare:elink.

.br

to missing

.br

:link reftype=hd refid=doc.to gone:elink.

.br

to notes

.br

:link reftype=hd res=105.to up:elink.

.br

.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=106.Page A
A text

.*---------------------------------[ @RUNUPPER@/BARE.HTM ]-----------------------------------
bare text

.*---------------------------------[ @RUNUPPER@/MISSING.HTM ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/SUB/UP.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/UP.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=105.Up

:link reftype=hd refid=doc.to gone from below:elink.

.br

:link reftype=hd res=106.to a again:elink.

.br

:link reftype=hd res=106.to bare again:elink.

.br
:artwork name='pic.bmp' runin.
:artlink.

 
 
:link reftype=hd res=106 x=2 y=2 cx=2 cy=2.
:eartlink.

:euserdoc.
