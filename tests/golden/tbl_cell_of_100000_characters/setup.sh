# A table of three columns whose middle cell holds 100,000 characters of short words
# on lines of 50 (each line shorter than the program's wrap column):
# 1,999 lines of "abcd efgh" five times, then "abcd efgh" four times and "final word".
cell=$(yes 'abcd efgh abcd efgh abcd efgh abcd efgh abcd efgh' | head -n 1999)
printf '<TABLE><TR><TD>a<TD>%s\n%sfinal word<TD>c<TR><TD>d<TD>e<TD>f</TABLE>\n' \
    "$cell" 'abcd efgh abcd efgh abcd efgh abcd efgh ' > index.htm
