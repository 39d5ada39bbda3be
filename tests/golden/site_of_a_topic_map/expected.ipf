
.*---------------------------------[ START.HTM ]-----------------------------------
:userdoc.
:h1 name=start id=100.Start
The first page&per.

.*---------------------------------[ SUB/DEEPER.HTM ]-----------------------------------
:h1 name=sub id=101.Deeper
A page in a directory of the site&per.
:euserdoc.
