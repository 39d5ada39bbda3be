
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
Python logo after the logo
A &amp. B
Navigation
 
:link reftype=hd res=100.Page A:elink.
 
:link reftype=hd res=102.b&per.htm&numsign.part:elink.
 
:link reftype=launch object='netscape.exe' data='http://example.org/x'.http&colon.//example&per.org/x:elink.
:artwork name='pic.bmp' runin.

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
:h1 res=102.Page B
B text
:euserdoc.
