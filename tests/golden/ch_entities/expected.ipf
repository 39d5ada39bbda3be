
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
¸ ‚ ‚ ‚ ‚ / &colon. &amp. - EUR
&amp.foo&semi. <? end
:euserdoc.
