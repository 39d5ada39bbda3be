
.*---------------------------------[ FIRST.HTM ]-----------------------------------
:userdoc.
:h1 name=start id=100.First
First text

.*---------------------------------[ SECOND.HTM ]-----------------------------------
Second
Second text

.*---------------------------------[ THIRD.HTM ]-----------------------------------
:h2 name=plain_name_2 id=101.Third
Third text

.*---------------------------------[ FOURTH.HTM ]-----------------------------------
Fourth
Fourth text
:euserdoc.
