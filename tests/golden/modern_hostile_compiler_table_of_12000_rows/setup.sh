# A table of 12,000 rows of three cells, each cell a word of its own, and a word after.
awk 'BEGIN {
    printf "<TABLE>\n"
    for (r = 0; r < 12000; r++) printf "<TR><TD>r%dc0<TD>r%dc1<TD>r%dc2\n", r, r, r
    printf "</TABLE>after\n"
}' > index.htm
