# A thousand columns of the least width 3 add up to far more than the IPF compiler
# takes, so every cell of every row is written as a line: a million lines. A million
# cells in 144 MiB: memory follows what they hold, and the continued panels' entries
# of the reference list take its first large blocks, 8 MiB.
# Each line is a digit, a word, and a line break, which the compiler encodes in a byte
# each. The ten digits never fill a cell's dictionary, so the panel's text is one
# cell, whose bytes a panel is given 85% of, 54,400: the 27,201st digit passes them,
# and the panel continues before the next, in a panel of the same title with " (2)",
# " (3)"... at the same level, numbered from 100 (no link took a number).
awk 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n"
    panel = 1; lines = 0
    for (r = 0; r < 1000; r++)
        for (c = 0; c < 1000; c++) {
            if (lines == 27201) {
                panel++
                printf ":h1 res=%d.doc (%d)\n", 98 + panel, panel
                lines = 0
            }
            printf "%d\n.br\n", c % 10
            lines++
        }
    printf "after\n:euserdoc.\n"
}' | cmp - index.ipf
