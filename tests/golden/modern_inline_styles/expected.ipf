
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
:hp2.strong:ehp2. :hp1.em:ehp1. :hp1.cite:ehp1. :hp1.dfn:ehp1. :hp1.var:ehp1.
:font facename=Courier size=13x8.
code:font facename=default size=0x0. :font facename=Courier size=13x8.
kbd:font facename=default size=0x0. :font facename=Courier size=13x8.
samp:font facename=default size=0x0. ins
:hp2.bold still bold end:ehp2.
:hp1.italic still italic end:ehp1.
:hp2.bold:ehp2. :hp1.italic:ehp1.
:font facename=Courier size=13x8.
a b c:font facename=default size=0x0. d
:hp2.left open :font facename=Courier size=13x8.
code left open
:font facename=default size=0x0.:ehp2.:euserdoc.
