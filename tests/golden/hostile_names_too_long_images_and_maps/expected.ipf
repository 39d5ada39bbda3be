
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:artwork name='pic.BMP' runin.
:artlink.

 
 
 
:link reftype=hd res=100 x=0 y=0 cx=10 cy=20.
:eartlink.


.*---------------------------------[ B.HTM ]-----------------------------------
:euserdoc.
