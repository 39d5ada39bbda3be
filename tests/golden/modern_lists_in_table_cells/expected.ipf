
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM

:table cols='13 6 9'.

:row.
:c.:hp2.:ehp2.
:c.:hp2.32-bit:ehp2.
:c.:hp2.64-bit
:ehp2.
:row.
:c.MAX_PREC
:c.425
:c.999

:row.
:c.* one             * two             - sub             tail
:c.1. x      2.       3. z
:c.term         desc

:row.
:c.* left open
:c.next
:c.stray
:etable.

:ul compact.
:li.left a:li.left b:ul compact.
:li.sub:eul.
:eul.

.br
:ul compact.
:li.right:eul.

.br

:dl compact tsize=5.
:dt.key:dd.Values&colon.:ul compact.
:li.v1:li.v2:eul.
:edl.

.br
:ul compact.
:li.item:ul compact.
:li.in cell:eul.

.br
after:eul.

:lines.
:font facename=Courier size=13x8.
code:font facename=default size=0x0.
:elines.
.br
meaning
.br
:ul compact.
:li.cells:ul compact.
:li.a:eul.
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
b:font facename=default size=0x0.
:elines.:esl.

.br
:sl compact.
:li.:lines.
:font facename=Courier size=13x8.
c:font facename=default size=0x0.
:elines.:esl.

.br
:eul.


:table cols='3 3 55'.

:row.
:c.a
:c.b
:c.:lines.
:font facename=Courier size=13x8.
a line of code longer than forty characters&comma. kept:font facename=default size=0x0.
:elines.:etable.
:ul compact.
:li.open
:dl compact tsize=5.
:dt.1:dd.:ol compact.
:li.b
:eol.
:edl.

.br
:eul.
:euserdoc.
