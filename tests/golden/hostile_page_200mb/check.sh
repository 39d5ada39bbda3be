# Every line comes out translated and short enough not to wrap; the page is read
# in a fixed amount of memory (memory-limit: 32 MiB for a page of 201 MB).
# A line is 7 words (Words, and, bold, &amp., &lbrk., x, &rbrk.) the compiler encodes
# in a byte each, with at most a byte more where two follow with no blank between
# (twice: x after &lbrk., &rbrk. after x), and a highlight and its end, taken as 8
# bytes each: 25 bytes. Its seven words never fill a cell's dictionary, so a panel's
# text is one cell, whose bytes a panel is given 85% of, 54,400: the 2,177th line
# passes them (its first word), and the panel continues before the next, in a panel
# of the same title with " (2)", " (3)"... at the same level, numbered from 100 (no
# link took a number): 2,803 panels.
awk 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n"
    panel = 1
    for (line = 0; line < 6100000; line++) {
        if (line > 0 && line % 2177 == 0) {
            panel++
            printf ":h1 res=%d.doc (%d)\n", 98 + panel, panel
        }
        print "Words and :hp2.bold:ehp2. &amp. &lbrk.x&rbrk."
    }
    printf ":euserdoc.\n"
}' | cmp - index.ipf
