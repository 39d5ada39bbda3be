# Every new target takes the next number and every link to a.htm its first number,
# 101; the counter still advances. The queue then takes each page once: the missing
# ones are reported, a.htm is converted once. At the end the links to missing pages
# are written as their text, and those to a.htm, which has no heading of its own
# and whose text continues the start page's panel, are pointed at doc. Memory:
# 200 MiB, about 1 KiB a link.
run=$(pwd -P)
upper=$(printf '%s' "$run" | tr '[:lower:]' '[:upper:]')
awk -v upper="$upper" 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n"
    for (i = 0; i < 200000; i++)
        if (i % 2) printf "\n:link reftype=hd refid=doc.%d:elink.\n\n.br\n", i
        else printf "\n%d\n\n.br\n", i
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
