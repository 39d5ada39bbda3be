
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:font facename=Courier size=13x8.x
:dl compact tsize=5.
:dt.a:dd.:ul compact.
:li.b
:eul.
:edl.

.br
:font facename=default size=0x0.:euserdoc.
