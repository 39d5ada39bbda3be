
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:h1 name=doc.doc
:font facename=Helv size=8x8.one :font facename=Helv size=8x8.two:font facename=default size=0x0. three four
:font facename=Helv size=8x8.a
:font facename=Helv size=8x8.b
:font facename=default size=0x0.:euserdoc.
