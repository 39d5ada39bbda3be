# A table of 1,000 rows of 1,000 one-digit cells (column c holds c mod 10) on one
# line, then a word after it.
awk 'BEGIN {
    printf "<TABLE>"
    for (r = 0; r < 1000; r++) { printf "<TR>"; for (c = 0; c < 1000; c++) printf "<TD>%d", c % 10 }
    printf "</TABLE>after\n"
}' > index.htm
