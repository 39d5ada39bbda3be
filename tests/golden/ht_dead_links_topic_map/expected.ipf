
.*---------------------------------[ A.HTM ]-----------------------------------
:userdoc.
:h1 name=first id=100.A

:link reftype=hd refid=103.to a missing anchor of b:elink.

.br

:link reftype=hd refid=103.to c:elink.

.br

.*---------------------------------[ @RUNUPPER@/B.HTM ]-----------------------------------
:h1 name=second id=103.B
B text

.*---------------------------------[ @RUNUPPER@/C.HTM ]-----------------------------------
c text
:euserdoc.
