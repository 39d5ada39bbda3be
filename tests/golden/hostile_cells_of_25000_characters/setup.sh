# One row of four cells, each given 25,000 characters, a word without blanks.
cell=$(head -c 25000 /dev/zero | tr '\0' x)
printf '<TABLE><TR><TD>%s<TD>%s<TD>%s<TD>%s</TABLE>\n' "$cell" "$cell" "$cell" "$cell" > index.htm
