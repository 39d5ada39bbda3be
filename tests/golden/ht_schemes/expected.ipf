
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.file input:elink.

.br

:link reftype=hd res=101.httpd:elink.

.br
back

.br
news

.br

:link reftype=launch object='netscape.exe' data='ftp://ftp.example.org/pub/x.zip'.ftp:elink.

.br
:artwork name='pic.bmp' runin.
:artlink.

 
:link reftype=launch object='netscape.exe' data='https://example.org/Docs/' x=0 y=0 cx=10 cy=10.
 
:eartlink.


.*---------------------------------[ @RUNUPPER@/FILEINPUT.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/FILEINPUT.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.File input
Form page

.*---------------------------------[ @RUNUPPER@/HTTPD.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/HTTPD.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Httpd
Server page
:euserdoc.
