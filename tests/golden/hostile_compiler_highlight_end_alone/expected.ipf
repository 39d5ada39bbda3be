
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
A heading's end alone
.br
&comma. and after it
:euserdoc.
