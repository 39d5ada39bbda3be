
.*---------------------------------[ INDEX.HTM ]-----------------------------------
:userdoc.
:docprof toc=123456.
:h1 name=doc.The Guide
:font facename=Helv size=24x24.
.br
Guide
.br
:font facename=Helv size=0x0.
:p.
:link reftype=hd res=100.Start:elink.

.br
:p.
:link reftype=hd res=104.Install:elink.

.br
:p.
:link reftype=hd res=112.Usage:elink.

.br

.*---------------------------------[ @RUNUPPER@/CH1.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH1.HTM]
.* Refenced from:[INDEX.HTM]
.*------------------------------------------------
:h1 res=100.Chapter 1&per. Start
:font facename=Helv size=18x18.
.br
Chapter 1&per. Start
.br
:font facename=Helv size=0x0.
:p.Intro text&per.
:h2 res=104.1&per.1&per. make it
:p.Install text&per.
:h2 res=107.1&per.1&per.1&per. On Linux
:p.See 
:link reftype=hd res=104.install:elink. and 
:link reftype=hd res=107.here:elink.&per.

.br
:h3 res=109.1&per.2&per. Deep
:h2 res=110.1&per.3&per. Back
:h3 res=111.CH1&per.HTM
:p.End 
:link reftype=hd res=112.usage:elink.&per.

.br

.*---------------------------------[ @RUNUPPER@/CH2.HTM ]-----------------------------------
.* Panel heading made while reading:[@RUNUPPER@/CH2.HTM]
.* Refenced from:[@RUNUPPER@/CH1.HTM]
.*------------------------------------------------
:h1 res=112.Usage - Guide
:font facename=Helv size=24x24.
.br
Usage
.br
:font facename=Helv size=0x0.
:p.How to use&per.
:h2 res=114.Command line options
:p.Options text&comma. back to 
:link reftype=hd res=107.Linux:elink.&per.

.br
:euserdoc.
