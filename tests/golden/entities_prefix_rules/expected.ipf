
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
AT&amp.T
&odq.q&odq.
&gt.x&gt.
a  b
two  spaces
&amp.x
<x
<foo&semi.
<<
><
//x
/x
/&colon.
><FOO>
&amp. x
&amp. &semi.
a&semi.b
:euserdoc.
