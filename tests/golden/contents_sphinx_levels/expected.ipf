
.*---------------------------------[ CONTENTS.HTML ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.Contents
:font facename=Helv size=24x24.
.br
Contents
.br
:font facename=Helv size=0x0.
:ul compact.

:li.
:link reftype=hd res=101.Tutorial:elink.:ul compact.


.br
:li.
:link reftype=hd res=104.1&per. First steps:elink.:ul compact.


.br
:li.
:link reftype=hd res=118.1&per.1&per. Numbers:elink.

.br
:eul.

:li.
:link reftype=hd res=106.2&per. More:elink.

.br
:eul.

:li.
:link reftype=hd res=107.Library:elink.:ul compact.


.br
:li.
:link reftype=hd res=108.Text:elink.:ul compact.


.br
:li.:ul compact.

:li.
:link reftype=hd res=109.re:elink.

.br
:eul.

:eul.

:eul.

:li.
:link reftype=hd res=110.About:elink.

.br
:eul.


.*---------------------------------[ @RUNUPPER@/TUTORIAL/INDEX.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/TUTORIAL/INDEX.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h2 res=101.Tutorial
:font facename=Helv size=24x24.
.br
Tutorial
.br
:font facename=Helv size=0x0.
:ul compact.

:li.
:link reftype=hd res=104.1&per. First steps:elink.

.br
:li.
:link reftype=hd res=106.2&per. More:elink.

.br
:eul.


.*---------------------------------[ @RUNUPPER@/TUTORIAL/FIRST.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/TUTORIAL/FIRST.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h3 res=104.1&per. First steps
:font facename=Helv size=24x24.
.br
1&per. First steps
.br
:font facename=Helv size=0x0.
:p.See 
:link reftype=hd res=109.re:elink.&per.

.br
:ul compact.

:li.
:link reftype=hd res=117.Extra:elink.

.br
:eul.

:h4 res=118.1&per.1&per. Numbers
:p.Add them&per.

.*---------------------------------[ @RUNUPPER@/TUTORIAL/FIRST-EXTRA.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/TUTORIAL/FIRST-EXTRA.HTML]
.* Refenced from:[@RUNUPPER@/TUTORIAL/FIRST.HTML]
.*------------------------------------------------
:h4 res=117.Extra
:p.More to read&per.

.*---------------------------------[ @RUNUPPER@/TUTORIAL/MORE.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/TUTORIAL/MORE.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h3 res=106.2&per. More
:p.Even more&per.

.*---------------------------------[ @RUNUPPER@/LIBRARY/INDEX.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/LIBRARY/INDEX.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h2 res=107.Library
:ul compact.

:li.
:link reftype=hd res=108.Text:elink.

.br
:eul.


.*---------------------------------[ @RUNUPPER@/LIBRARY/TEXT.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/LIBRARY/TEXT.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h3 res=108.Text
:ul compact.

:li.
:link reftype=hd res=109.re:elink.

.br
:eul.


.*---------------------------------[ @RUNUPPER@/LIBRARY/RE.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/LIBRARY/RE.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h4 res=109.re
:p.Patterns&per.

.*---------------------------------[ @RUNUPPER@/ABOUT.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/ABOUT.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h2 res=110.About
:p.About it&per.

.*---------------------------------[ @RUNUPPER@/GENINDEX.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/GENINDEX.HTML]
.* Refenced from:[CONTENTS.HTML]
.*------------------------------------------------
:h2 res=100.Index
:p.Every word&per.
:euserdoc.
