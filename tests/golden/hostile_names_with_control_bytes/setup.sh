# Page B's name holds a line end and an IPF control word after it; so does the name
# of a pixmap beside it, and that of the directory of page D, whose bitmap's name
# (as the artwork names it) then holds them too.
printf '<TITLE>B</TITLE>\nB text <A HREF="c.htm">to C</A>\n' > 'b
.im secret.htm'
printf 'P6\n1 1\n255\nxyz' > 'pic
.ppm'
mkdir 'd
.im secret'
printf '<TITLE>D</TITLE>\n<IMG SRC="pic.bmp" ALT="Its picture"> after it\n' > 'd
.im secret/page.htm'
mv picture.bmp 'd
.im secret/pic.bmp'
