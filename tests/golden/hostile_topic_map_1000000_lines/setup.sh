# A topic map of 1,000,000 lines: the start page, then in turn an entry for a page
# that does not exist (each a new name), an entry naming the start page again and a
# comment line.
awk 'BEGIN {
    print "#start index.htm h2"
    for (i = 1; i < 1000000; i++) {
        if (i % 3 == 0) printf "#m%d m%d.htm h3\n", i, i
        else if (i % 3 == 1) print "#again INDEX.HTM h4"
        else print "A comment line"
    }
}' > book.map
