
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
:p.Table 1&per. Types

:table cols='4 7 5'.

:row.
:c.:hp2.Name:ehp2.
:c.:hp2.Type:ehp2.
:c.:hp2.Size
:ehp2.
:row.
:c.id
:c.integer
:c.4
:etable.

:euserdoc.
