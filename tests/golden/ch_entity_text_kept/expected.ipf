
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
if &lpar.open&lpar.&amp.db&rpar.&semi.
a &amp.&amp. b
&per.im secret
&amp.foo&semi. and &amp.c&per.
:euserdoc.
