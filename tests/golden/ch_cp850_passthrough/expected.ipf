
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
Caf‚ &cc.a &Cc.a &odq.x&odq. a b
:euserdoc.
