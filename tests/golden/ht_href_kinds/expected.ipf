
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

:link reftype=launch object='netscape.exe' data='ftp://example/x.htm'.ftp:elink.

.br
empty

.br
bare

.br
sign

.br

:link reftype=launch object='netscape.exe' data='http://example.org'.open:elink.

.br

:link reftype=hd refid=doc.mixed:elink.

.br

:link reftype=hd res=101.unquoted:elink.

.br

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
never converted

.*---------------------------------[ @RUNUPPER@/Q.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/Q.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=101.Q
Q text
:euserdoc.
