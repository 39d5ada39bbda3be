
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
:lines.
:font facename=Courier size=13x8.

line one

line three


line six
abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd efgh ijkl
:font facename=default size=0x0.
:elines.
after
:lines.
:font facename=Courier size=13x8.
left open

to the end
:font facename=default size=0x0.
:elines.:euserdoc.
