# Page B's name holds a line end and an IPF control word after it; so does the name
# of a pixmap beside it.
printf '<TITLE>B</TITLE>\nB text <A HREF="c.htm">to C</A>\n' > 'b
.im secret.htm'
printf 'P6\n1 1\n255\nxyz' > 'pic
.ppm'
