
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:artlink.

 
 
 
 
 
 
:link reftype=hd res=100 x=1 y=2 cx=2 cy=2.
 
:link reftype=hd res=100 x=1 y=2 cx=2 cy=2.
 
:link reftype=hd res=100 x=1 y=2 cx=2 cy=2.
 
:link reftype=hd res=100 x=1 y=2 cx=2 cy=2.
:eartlink.


.*---------------------------------[ A.HTM ]-----------------------------------
.* Panel heading made while reading:[A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Page A
:euserdoc.
