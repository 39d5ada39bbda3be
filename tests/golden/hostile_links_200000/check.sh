# Every new target takes the next number and every link to a.htm its first number,
# 101; the counter still advances. The queue then takes each page once: the missing
# ones are reported, a.htm is converted once. At the end the links to missing pages
# are written as their text, and those to a.htm, which has no heading of its own
# and whose text continues the start page's last panel, are pointed at it. Memory:
# 200 MiB, about 1 KiB a link.
# The compiler keeps a panel's text in cells of 245 different words and a panel's
# contents entry holds 3 bytes, 2 a cell and the title in 255: doc leaves room for 124
# cells, of which a panel is given 85%, 105; "doc (N)" leaves 122, given 103. Every
# number is a word of its own, so a panel is full with its 105 * 245 + 1st number
# (103 * 245 + 1st in a continuation), and continues before the next link, in a panel
# of the same title with " (2)", " (3)"... at the same level. Its number is the next
# one: the link's entry takes its number before its tag is written, and the panel
# that continues is found as the tag is read. Past 64000 a panel is named by id=.
run=$(pwd -P)
upper=$(printf '%s' "$run" | tr '[:lower:]' '[:upper:]')
awk -v upper="$upper" 'BEGIN {
    start = 0; words = 105 * 245; continued = 0
    for (i = 0; i < 200000; i++)
        if (i == start + words + 1) {
            continued++
            number[continued] = 100 + i + continued
            at[continued] = i
            start = i; words = 103 * 245
        }
    last = number[continued]
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n"
    panel = 1
    for (i = 0; i < 200000; i++) {
        printf "\n"
        if (panel <= continued && i == at[panel]) {
            printf ":h1 %s=%d.doc (%d)\n", (number[panel] > 64000 ? "id" : "res"), number[panel], panel + 1
            panel++
        }
        if (i % 2) printf ":link reftype=hd refid=%d.%d:elink.\n\n.br\n", last, i
        else printf "%d\n\n.br\n", i
    }
    for (i = 0; i < 200000; i += 2) {
        printf "\n.*---------------------------------[ %s/M%d.HTM ]-----------------------------------\n", upper, i
        if (i == 0) printf "\n.*---------------------------------[ %s/A.HTM ]-----------------------------------\nA text\n", upper
    }
    printf ":euserdoc.\n"
}' | cmp - index.ipf || exit 1
awk 'BEGIN {
    for (i = 0; i < 200000; i++) {
        name = i % 2 ? "a.htm" : "m" i ".htm"
        printf "\n%s expanded to:@RUN@/%s\n", name, name
    }
    for (i = 0; i < 200000; i += 2) {
        printf "@RUNUPPER@/M%d.HTM\nERROR: Cannot open  referenced file [@RUNUPPER@/M%d.HTM] referenced from [INDEX.HTM]\n", i, i
        if (i == 0) printf "@RUNUPPER@/A.HTM\n"
    }
    printf "Links: 100000 pointed at their page, 100000 to pages not converted written as text\n"
}' | cmp - "$QUILLON_CONSOLE"
