
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h2 name=start id=100.Start
Start text
:euserdoc.
