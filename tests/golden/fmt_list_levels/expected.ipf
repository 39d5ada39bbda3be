
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:ul compact.
:li.a:ol compact.
:li.b:eol.
:eul.
c

:ul compact.
:li.m:li.n:eul.

none open
:ul compact.
:li.left open
:eul.
:euserdoc.
