
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
:dl compact.

:dt.
Preface:dd.
:dl compact.

:dt.
One
:dd.
:dt.
Two:dd.
:dl compact.

:dt.
Two one
:dd.
:dt.
Two two:dd.
:edl.
:edl.

:dt.
Tutorial:dd.
:dl compact.

:dt.
Getting started:dd.
:edl.
:edl.

:ol compact.
:li.First:ul compact.
:li.inner a:li.inner b:eul.

:lp.Still the first item:li.Second:eol.

:ul compact.
:li.a:ol compact.
:li.b:eol.
:eul.
after
:dl compact.
:dt.
term:dd.
:ul compact.
:li.in a term:eul.
:edl.

:dl compact.
:dt.
:dd.
no term:dt.
:dd.
again:dt.
last:dd.
:edl.

:dl compact.
:dt.
x:dd.
y:dl compact.
:dt.
z:dd.
:edl.
more:dt.
:dd.
second:edl.

:ul compact.
:lp.Heading:li.m:eul.

:ul compact.
:li.item:dl compact.
:dt.
k:dd.
v:ul compact.
:li.deep:eul.
:edl.
tail:eul.

:ol compact.
:li.open:dl compact.
:dt.
left
:dd.
:edl.
:eol.
:euserdoc.
