
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM

:table cols='21 26 17'.

:row.
:c.:hp2.Value of :ehp2.:hp3.what:ehp3.:hp2.:ehp2.
:c.:hp2.:ehp2.:hp3.first:ehp3.:hp2. word:ehp2.
:c.:hp2.strong code
:ehp2.
:row.
:c.:hp1.plain:ehp1. cell
:c.bold
:c.:hp2.Sub :ehp2.:hp3.x:ehp3.:hp2.:ehp2.

:row.
:c.:hp2.:ehp2.:hp3.open:ehp3.:hp1.
:ehp1.:c.still nested italic

:c.:etable.

:ul compact.
:li.
.br
:hp2.Heading :ehp2.:hp3.with:ehp3.:hp2. bold words:ehp2.
.br
text:eul.

:hp2.Third :ehp2.:hp3.level:ehp3.:hp2.:ehp2.
.br
:euserdoc.
