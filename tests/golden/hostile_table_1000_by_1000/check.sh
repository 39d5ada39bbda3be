# A thousand columns of the least width 3 add up to far more than the IPF compiler
# takes, so every cell of every row is written as a line: a million lines. A million
# cells in 128 MiB: memory follows what they hold.
awk 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n"
    for (r = 0; r < 1000; r++) for (c = 0; c < 1000; c++) printf "%d\n.br\n", c % 10
    printf "after\n:euserdoc.\n"
}' | cmp - index.ipf
