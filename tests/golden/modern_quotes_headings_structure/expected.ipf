
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.INDEX&per.HTM
one

.br
two

.br
three

.br

top
:font facename=Helv size=14x14.
.br
four
.br
:font facename=Helv size=0x0.
:h2 res=100.five
:h3 res=101.six
before:lm margin=5.
:p.quoted:lm margin=9.
:p.deeper:lm margin=5.
:p.back:lm margin=1.
:p.after
H2O x2 old gone
end
stray
:lm margin=5.
:p.left open
:lm margin=1.
:euserdoc.
