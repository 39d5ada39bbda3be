# Each level is opened and closed on its own line; the outer half is closed at the
# end of the page, ordered lists first, each with its warning (two lines read).
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n'
    for _ in $(seq 50000); do printf ':ul compact.\n:ol compact.\n'; done
    printf ':li.deep\n'
    for _ in $(seq 25000); do printf ':eol.\n:eul.\n'; done
    printf 'end\n'
    yes ':eol.' | head -n 25000
    yes ':eul.' | head -n 25000
    printf ':euserdoc.\n'
} | cmp - index.ipf || exit 1
{
    yes 'INDEX.HTM (2) warning: solved missing </OL>' | head -n 25000
    yes 'INDEX.HTM (2) warning: solved missing </UL>' | head -n 25000
} | cmp - "$QUILLON_CONSOLE"
