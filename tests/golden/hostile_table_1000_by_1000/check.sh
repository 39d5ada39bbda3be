# An IPF table of the first 100 columns, each of the least width 3, every row with
# its first 100 cells. A million cells in 128 MiB: memory follows what they hold.
awk 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n\n:table cols=\x27"
    for (c = 0; c < 100; c++) printf "3 "
    printf "\x27.\n"
    for (r = 0; r < 1000; r++) { printf "\n:row."; for (c = 0; c < 100; c++) printf "\n:c.%d", c % 10 }
    printf ":etable.\nafter\n:euserdoc.\n"
}' | cmp - index.ipf
