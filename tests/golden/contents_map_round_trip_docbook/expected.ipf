
.*---------------------------------[ INDEX.HTML ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=index id=100.Manual

:link reftype=hd res=102.Legal Notice:elink.

.br
:dl compact.

:dt.

:link reftype=hd res=101.Preface:elink.

.br
:dd.
:dt.

:link reftype=hd res=104.I&per. Tutorial:elink.

.br
:dd.
:dl compact.

:dt.

:link reftype=hd res=105.1&per. Start:elink.

.br
:dd.
:dt.

:link reftype=hd res=106.2&per. Use:elink.

.br
:dd.
:edl.

:dt.

:link reftype=hd res=107.A&per. Notes:elink.

.br
:dd.
:edl.


.*---------------------------------[ PREFACE.HTML ]-----------------------------------
.* Panel heading made while reading:[PREFACE.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=101 name=preface.Preface
:p.Read this first&per.

.*---------------------------------[ BOOK1.HTML ]-----------------------------------
.* Panel heading made while reading:[BOOK1.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=104 name=book1.Part I&per. Tutorial
:p.See the 
:link reftype=hd res=107.notes:elink.&per.

.br
:dl compact.

:dt.

:link reftype=hd res=105.1&per. Start:elink.

.br
:dd.
:dl compact.
:dt.

:link reftype=hd res=114.1&per.1&per. Install:elink.:dd.
:dt.

:link reftype=hd res=115.1&per.2&per. Run:elink.:dd.
:edl.


.br
:dt.

:link reftype=hd res=106.2&per. Use:elink.

.br
:dd.
:dl compact.
:dt.

:link reftype=hd res=117.2&per.1&per. Query:elink.:dd.
:edl.


.br
:edl.


.*---------------------------------[ CH1.HTML ]-----------------------------------
.* Panel heading made while reading:[CH1.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h3 res=105 name=ch1.Chapter 1&per. Start
:dl compact.

:dt.

:link reftype=hd res=114.1&per.1&per. Install:elink.

.br
:dd.
:dl compact.
:dt.

:link reftype=hd res=124.1&per.1&per.1&per. From source:elink.:dd.
:edl.


.br
:dt.

:link reftype=hd res=115.1&per.2&per. Run:elink.

.br
:dd.
:edl.

:ul compact.
:li.:lp.Queries are in 
:link reftype=hd res=117.2&per.1:elink.&per.:eul.


.br

.*---------------------------------[ @RUNUPPER@/CH1-INSTALL.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH1-INSTALL.HTML]
.* Refenced from:[BOOK1.HTML]
.*------------------------------------------------
:h4 res=114.1&per.1&per. Install
:font facename=Helv size=18x18.
.br
1&per.1&per. Install
.br
:font facename=Helv size=0x0.
:p.Unpack it&per.
:h5 res=124.1&per.1&per.1&per. From source
:p.Build it&per.

.*---------------------------------[ @RUNUPPER@/CH1-RUN.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH1-RUN.HTML]
.* Refenced from:[BOOK1.HTML]
.*------------------------------------------------
:h4 res=115.1&per.2&per. Run
:p.Run it&per.

.*---------------------------------[ CH2.HTML ]-----------------------------------
.* Panel heading made while reading:[CH2.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h3 res=106 name=ch2.Chapter 2&per. Use
:dl compact.

:dt.

:link reftype=hd res=117.2&per.1&per. Query:elink.

.br
:dd.
:edl.


.*---------------------------------[ @RUNUPPER@/CH2-QUERY.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH2-QUERY.HTML]
.* Refenced from:[BOOK1.HTML]
.*------------------------------------------------
:h4 res=117.2&per.1&per. Query
:p.Ask it&per.
:ul compact.
:li.
:link reftype=hd res=130.Terms:elink.:eul.


.br

.*---------------------------------[ @RUNUPPER@/TERMS.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/TERMS.HTML]
.* Refenced from:[@RUNUPPER@/CH2-QUERY.HTML]
.*------------------------------------------------
:h5 res=130.Terms
:p.Words&per.

.*---------------------------------[ APP.HTML ]-----------------------------------
.* Panel heading made while reading:[APP.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=107 name=app.Appendix A&per. Notes
:p.Notes&per.

.*---------------------------------[ @RUNUPPER@/LEGAL.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/LEGAL.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=102.Legal Notice
:p.Free&per.
:euserdoc.
