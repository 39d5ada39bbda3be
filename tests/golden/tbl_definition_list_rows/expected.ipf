
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:dl compact tsize=7.
:dt.term:dd.desc:dt.alone:dd.
:edl.

.br


:dl compact tsize=42.
:dt.abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcde:dd.x:edl.

.br
:euserdoc.
