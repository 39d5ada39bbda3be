# Every page is converted once, in ring order; page i carries the number its
# link got (99 + i), the start page none; the link back to the start page finds it
# already taken up, so the run ends, and it names the start page's panel, doc.
run=$(pwd -P)
upper=$(printf '%s' "$run" | tr '[:lower:]' '[:upper:]')
awk -v upper="$upper" 'BEGIN {
    printf "\n.*---------------------------------[ P0.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:h1 name=doc.doc\n\n\n:link reftype=hd res=100.next:elink.\n\n.br\n"
    for (i = 1; i < 10000; i++) {
        page = upper "/P" i ".HTM"
        from = i == 1 ? "P0.HTM" : upper "/P" i - 1 ".HTM"
        printf "\n.*---------------------------------[ %s ]-----------------------------------\n", page
        printf ".* Panel heading made while reading:[%s]\n.* Refenced from:[%s]\n", page, from
        printf ".*------------------------------------------------\n:h1 res=%d.Page %d\n\n", 99 + i, i
        # The last page links back to the start page, whose panel is named doc.
        if (i < 9999) printf ":link reftype=hd res=%d.next:elink.\n\n.br\n", 100 + i
        else printf ":link reftype=hd refid=doc.next:elink.\n\n.br\n"
    }
    printf ":euserdoc.\n"
}' | cmp - p0.ipf || exit 1
awk 'BEGIN {
    printf "\np1.htm expanded to:@RUN@/p1.htm\n@RUNUPPER@/P1.HTM\n"
    for (i = 2; i <= 10000; i++) {
        printf "\np%d.htm expanded to:@RUNUPPER@/p%d.htm\n", i % 10000, i % 10000
        if (i < 10000) printf "@RUNUPPER@/P%d.HTM\n", i
    }
}' | cmp - "$QUILLON_CONSOLE"
