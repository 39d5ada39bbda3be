
.*---------------------------------[ INDEX.HTML ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.Manual

:link reftype=hd res=101.Legal Notice:elink.

.br
:dl compact.

:dt.

:link reftype=hd res=100.Preface:elink.

.br
:dd.
:dt.

:link reftype=hd res=103.I&per. Tutorial:elink.

.br
:dd.
:dl compact.

:dt.

:link reftype=hd res=104.1&per. Start:elink.

.br
:dd.
:dt.

:link reftype=hd res=105.2&per. Use:elink.

.br
:dd.
:edl.

:dt.

:link reftype=hd res=106.A&per. Notes:elink.

.br
:dd.
:edl.


.*---------------------------------[ @RUNUPPER@/PREFACE.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/PREFACE.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=100.Preface
:p.Read this first&per.

.*---------------------------------[ @RUNUPPER@/BOOK1.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/BOOK1.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=103.Part I&per. Tutorial
:p.See the 
:link reftype=hd res=106.notes:elink.&per.

.br
:dl compact.

:dt.

:link reftype=hd res=104.1&per. Start:elink.

.br
:dd.
:dl compact.
:dt.

:link reftype=hd res=113.1&per.1&per. Install:elink.:dd.
:dt.

:link reftype=hd res=114.1&per.2&per. Run:elink.:dd.
:edl.


.br
:dt.

:link reftype=hd res=105.2&per. Use:elink.

.br
:dd.
:dl compact.
:dt.

:link reftype=hd res=116.2&per.1&per. Query:elink.:dd.
:edl.


.br
:edl.


.*---------------------------------[ @RUNUPPER@/CH1.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH1.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h3 res=104.Chapter 1&per. Start
:dl compact.

:dt.

:link reftype=hd res=113.1&per.1&per. Install:elink.

.br
:dd.
:dl compact.
:dt.

:link reftype=hd res=123.1&per.1&per.1&per. From source:elink.:dd.
:edl.


.br
:dt.

:link reftype=hd res=114.1&per.2&per. Run:elink.

.br
:dd.
:edl.

:ul compact.
:li.:lp.Queries are in 
:link reftype=hd res=116.2&per.1:elink.&per.:eul.


.br

.*---------------------------------[ @RUNUPPER@/CH1-INSTALL.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH1-INSTALL.HTML]
.* Refenced from:[@RUNUPPER@/BOOK1.HTML]
.*------------------------------------------------
:h4 res=113.1&per.1&per. Install
:font facename=Helv size=18x18.
.br
1&per.1&per. Install
.br
:font facename=Helv size=0x0.
:p.Unpack it&per.
:h5 res=123.1&per.1&per.1&per. From source
:p.Build it&per.

.*---------------------------------[ @RUNUPPER@/CH1-RUN.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH1-RUN.HTML]
.* Refenced from:[@RUNUPPER@/BOOK1.HTML]
.*------------------------------------------------
:h4 res=114.1&per.2&per. Run
:p.Run it&per.

.*---------------------------------[ @RUNUPPER@/CH2.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH2.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h3 res=105.Chapter 2&per. Use
:dl compact.

:dt.

:link reftype=hd res=116.2&per.1&per. Query:elink.

.br
:dd.
:edl.


.*---------------------------------[ @RUNUPPER@/CH2-QUERY.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH2-QUERY.HTML]
.* Refenced from:[@RUNUPPER@/BOOK1.HTML]
.*------------------------------------------------
:h4 res=116.2&per.1&per. Query
:p.Ask it&per.
:ul compact.
:li.
:link reftype=hd res=129.Terms:elink.:eul.


.br

.*---------------------------------[ @RUNUPPER@/TERMS.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/TERMS.HTML]
.* Refenced from:[@RUNUPPER@/CH2-QUERY.HTML]
.*------------------------------------------------
:h5 res=129.Terms
:p.Words&per.

.*---------------------------------[ @RUNUPPER@/APP.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/APP.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=106.Appendix A&per. Notes
:p.Notes&per.

.*---------------------------------[ @RUNUPPER@/LEGAL.HTML ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/LEGAL.HTML]
.* Refenced from:[INDEX.HTML]
.*------------------------------------------------
:h2 res=101.Legal Notice
:p.Free&per.
:euserdoc.
