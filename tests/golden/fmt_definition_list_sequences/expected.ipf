
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:dl compact.
:dthd.
a:ddhd.
b:dt.
c:dd.
d:edl.

:dl compact.
:dt.
:dd.x:edl.

:dl compact.
:dthd.
a:ddhd.
b:dt.
c:dd.
:edl.

:dl compact.
:dthd.
a:ddhd.
b:dt.
c:dd.
:dt.e:dd.
:edl.

:dl compact.
:dthd.
ab:dd.
c:edl.

:dl compact.
:dthd.
ab:dd.
:edl.
cd
tu
:euserdoc.
