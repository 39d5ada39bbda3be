
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

notes

.br

:link reftype=hd res=101.sub page:elink.

.br

:link reftype=hd res=101.readme:elink.

.br

.*---------------------------------[ @RUNUPPER@/SUB/PAGE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/PAGE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Sub page

missing

.br

:link reftype=hd res=104.ftp note:elink.

.br

.*---------------------------------[ @RUNUPPER@/README ]-----------------------------------
Readme text

.*---------------------------------[ @RUNUPPER@/SUB/@RUNUPPER@/SUB/MISSING.HTM ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/SUB/FTPNOTE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/SUB/FTPNOTE.HTM]
.* Refenced from:[@RUNUPPER@/SUB/PAGE.HTM]
.*------------------------------------------------
:h1 res=104.Found
Found by retry
:euserdoc.
