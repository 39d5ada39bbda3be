
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
CafÇ cräme Ö la fa&cc.on &Cc.a Å ® †
&odq.quoted&odq. - 'single' &per.&per.&per. ? EUR5
:euserdoc.
