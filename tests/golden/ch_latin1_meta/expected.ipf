
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

CafÇ cräme Ö la fa&cc.on &Cc.a Å ® †
&odq.quoted&odq. - &per.&per.&per. EUR5 a b
:euserdoc.
