# Each "a[b]&amp;c " writes "a&lbrk.b&rbrk.&amp.c " and counts four columns, so the
# space of every 21st one passes column 80 and ends an output line: 227,000 lines of
# 21 pieces each.
# A piece is 6 words (a, &lbrk., b, &rbrk., &amp., c) the compiler encodes in a byte
# each, with at most a byte more for each of the five that follows another with no
# blank between: 231 bytes a line. The six words never fill a cell's dictionary, so a
# panel's text is one cell, whose bytes a panel is given 85% of, 54,400: the 236th
# line passes them, and the panel continues before the next, in a panel of the same
# title with " (2)", " (3)"... at the same level, numbered from 100: 962 panels.
line=$(printf 'a&lbrk.b&rbrk.&amp.c %.0s' {1..21})
awk -v line="$line" 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n"
    panel = 1
    for (n = 0; n < 227000; n++) {
        if (n > 0 && n % 236 == 0) {
            panel++
            printf ":h1 res=%d.doc (%d)\n", 98 + panel, panel
        }
        print line
    }
    printf ":euserdoc.\n"
}' | cmp - index.ipf
