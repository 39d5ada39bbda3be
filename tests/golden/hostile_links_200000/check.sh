# Every new target takes the next number and every link to a.htm its first number,
# 101; the counter still advances. The queue then takes each page once: the missing
# ones are reported, a.htm is converted once. Memory: 200 MiB, about 1 KiB a link.
run=$(pwd -P)
upper=$(printf '%s' "$run" | tr '[:lower:]' '[:upper:]')
awk -v upper="$upper" 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n"
    for (i = 0; i < 200000; i++) printf "\n:link reftype=hd res=%d.%d:elink.\n\n.br\n", i % 2 ? 101 : 100 + i, i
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
}' | cmp - "$QUILLON_CONSOLE"
