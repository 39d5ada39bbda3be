
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc

:link reftype=hd refid=doc.the notes:elink.:p.rest

.br
end
:euserdoc.
