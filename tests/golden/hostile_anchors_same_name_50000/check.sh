# The first anchor makes the entry (number 100) and writes its heading; every later
# one finds the anchor's heading written and writes nothing, so no panel number is
# written twice; the anchors' text stays. One entry, so memory stays small.
# The compiler keeps a panel's text in cells of 245 different words, and a panel's
# contents entry holds 3 bytes, 2 a cell and the title in 255 bytes: "same" leaves
# room for 124 cells, of which a panel is given 85%, 105. Every number is a word of
# its own, so the 106th cell would begin with the 25,726th number (25725): the panel
# continues at the next line of text, in a panel of the same title and level with
# the next number. The 24,274 numbers after it fill 100 cells: one panel more.
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n:h2 res=100.same\n'
    for ((i = 0; i < 50000; i++)); do
        [ "$i" = 25726 ] && printf ':h2 res=101.same (2)\n'
        printf '%d\n\n.br\n' "$i"
    done
    printf ':euserdoc.\n'
} | cmp - index.ipf
