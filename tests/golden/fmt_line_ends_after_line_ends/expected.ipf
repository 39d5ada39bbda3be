
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
first line
centred
:hp2.third:ehp2.
.br

.br
after break
:font facename=Helv size=24x24.
.br
one

.br
:font facename=Helv size=0x0.
:font facename=Helv size=18x18.
.br
two
:font facename=Helv size=0x0.
end
:euserdoc.
