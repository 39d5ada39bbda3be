# 200,000 links on one page, one a line: the even ones to pages that do not exist,
# each a new name, the odd ones all to a.htm.
awk 'BEGIN {
    for (i = 0; i < 200000; i++)
        if (i % 2 == 0) printf "<A HREF=\"m%d.htm\">%d</A>\n", i, i
        else printf "<A HREF=\"a.htm\">%d</A>\n", i
}' > index.htm
