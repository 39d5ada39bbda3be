
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM

:table cols='4 3 5'.

:row.
:c.:hp2.Name:ehp2.
:c.
:c.:hp2.Size
:ehp2.
:row.
:c.a
:c.b
:c.1

:row.
:c.
:c.c
:c.2

:row.
:c.d

:c.
:c.:etable.

:euserdoc.
