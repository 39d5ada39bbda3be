
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:ol compact.
:li.outer:ul compact.
:li.inner
:dl compact.
:dthd.
head:ddhd.
heading text:dt.
term
:dd.
:edl.
:eul.
:eol.
:euserdoc.
