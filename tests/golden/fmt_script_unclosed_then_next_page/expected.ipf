
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd refid=doc.next page:elink.

.br

.*---------------------------------[ @RUNUPPER@/NEXT.HTM ]-----------------------------------
Second page
:euserdoc.
