
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc


zero

.br

full

.br

the environment

.br

the passwords&comma. climbing

.br

the passwords

.br

a link to the passwords

.br

a page through a linked directory

.br

:link reftype=hd res=107.a page of the site:elink.

.br
a picture through a linked directory
a picture above the site
a picture that is a link out
a picture whose bitmap would be made outside
:artwork name='inside.BMP' runin.

.*---------------------------------[ @RUNUPPER@/INSIDE.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/INSIDE.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=107.Inside
A page of the site&per.
:euserdoc.
