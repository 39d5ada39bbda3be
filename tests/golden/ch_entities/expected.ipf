
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
¸ ‚ ‚ ‚ ‚ / &colon. &amp. - EUR
 <? end
:euserdoc.
