# 10,000 pages in a ring: each has a title and a link to the next, the last links
# back to the first.
for ((i = 0; i < 10000; i++)); do
    printf '<TITLE>Page %d</TITLE>\n<A HREF="p%d.htm">next</A>\n' "$i" $(((i + 1) % 10000)) > "p$i.htm"
done
