
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
a&lbrk.1&rbrk.
b&rbrk.c &lpar.x&rpar. &lbrc.y&rbrc.
&semi.&eq.&colon.&comma.
&bsl. &atsign. &odq.
stop&per. star&asterisk. cost&dollar. no&numsign.
&odq.q&odq. &cc.a &Cc.a
plain&colon. no! 50% ^_`|~-+/?> 'quoted'
:euserdoc.
