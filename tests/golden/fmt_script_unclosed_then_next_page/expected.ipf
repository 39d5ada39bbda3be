
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd res=100.next page:elink.

.br

.*---------------------------------[ @RUNUPPER@/NEXT.HTM ]-----------------------------------
Second page
:euserdoc.
