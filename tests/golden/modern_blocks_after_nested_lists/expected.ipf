
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
:ul compact.
:li.First:ul compact.
:li.inner:eul.

:lp.Code&colon.
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
x &eq. 1
  y:font facename=default size=0x0.
:elines.
:lp.More
:lines.
:font facename=Courier size=13x8.
z:font facename=default size=0x0.
:elines.
:esl.
:li.Second:ol compact.
:li.a:eol.
:sl compact.
:li.
:table cols='3 3 3'.

:row.
:c.a
:c.b
:c.c:etable.
after
:ul compact.
:li.again:eul.
:esl.
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
w:font facename=default size=0x0.
:elines.
:esl.
:li.Third:lines.
:font facename=Courier size=13x8.
no nested list before:font facename=default size=0x0.
:elines.:eul.

:ol compact.
:li.One:dl compact.
:dt.
t:dd.
d:edl.
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
p:font facename=default size=0x0.
:elines.:esl.
:eol.

:dl compact.
:dt.
term:dd.
desc:ul compact.
:li.x:eul.
:lines.
:font facename=Courier size=13x8.
in a description:font facename=default size=0x0.
:elines.:edl.

:ul compact.
:li.Pairs
:dl compact tsize=5.
:dt.k:dd.v:edl.

.br
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
after pairs:font facename=default size=0x0.
:elines.:esl.
:eul.

:ul compact.
:li.c:ul compact.
:li.n:eul.
:lp.Cap:sl compact.
:li.
:table cols='3 3 3'.

:row.
:c.1
:c.2
:c.3:etable.
:esl.
:eul.

:ul compact.
:li.rule:ul compact.
:li.n:eul.
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
:font facename=default size=0x0.
:elines.
after rule:esl.
:eul.

:ul compact.
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
before the first item:font facename=default size=0x0.
:elines.:esl.
:li.item:eul.

:dl compact.
:dt.
term:dd.
:lines.
:font facename=Courier size=13x8.
code:font facename=default size=0x0.
:elines.:dt.
:dd.
desc:edl.

:dl compact.
:dt.
t:dd.
:p.para:dt.
:dd.
d:edl.

:euserdoc.
