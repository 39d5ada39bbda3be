
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=launch object='netscape.exe' data='http://example.org/a'.web:elink.

.br

:link reftype=launch object='netscape.exe' data='https://example.org/it%27s'.quote:elink.

.br
mail

.br
file

.br

:link reftype=hd res=100.ftp:elink.

.br
empty

.br
bare

.br
sign

.br
open

.br
mixed

.br

:link reftype=hd res=101.unquoted:elink.

.br

.*---------------------------------[ FTP://EXAMPLE/X.HTM ]-----------------------------------

.*---------------------------------[ @RUNUPPER@/Q.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/Q.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Q
Q text
:euserdoc.
