
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.To :elink.:artwork name='pic.bmp' runin.
:artlink.
:link reftype=hd res=100.
:eartlink.

:link reftype=hd res=100. page A:elink.

.br

:link reftype=launch object='netscape.exe' data='http://example.org/'.:elink.:artwork name='pic.bmp' runin.
:artlink.
:link reftype=launch object='netscape.exe' data='http://example.org/'.
:eartlink.

:link reftype=launch object='netscape.exe' data='http://example.org/'.:elink.

.br

:artwork name='pic.bmp' runin.
:artlink.
:eartlink.

 gone

.br

.*---------------------------------[ @RUNUPPER@/A.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/A.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Page A
A text

.*---------------------------------[ @RUNUPPER@/MISSING.HTM ]-----------------------------------
:euserdoc.
