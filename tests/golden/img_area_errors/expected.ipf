
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artlink.

 
 
 
 
 
 
 
 
:link reftype=hd res=100 x=1 y=2 cx=2 cy=2.
 
:link reftype=hd res=101 x=1 y=2 cx=2 cy=2.
:eartlink.


.*---------------------------------[ A.HTM" ALT=" ]-----------------------------------

.*---------------------------------[ A.HTM ]-----------------------------------
.* Panel heading made while reading:[A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Page A
:euserdoc.
