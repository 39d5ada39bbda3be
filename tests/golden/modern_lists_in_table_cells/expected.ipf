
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
