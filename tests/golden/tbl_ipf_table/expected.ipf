
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:table cols='3 10 45 3 '.

:row.
:c.a
:c.0123456789
:c.abcdefghiabcdefghiabcdefghiabcdefghiabcdefghi
:c.
:row.
:c.bb
:c.cc
:c.dd:etable.


:table cols='9 3 10 '.

:row.
:c.x&colon.y
:c.
:c.t        t:etable.
:euserdoc.
