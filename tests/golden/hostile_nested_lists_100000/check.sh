# Each level is opened and closed on its own line; the outer half is closed at the
# end of the page, ordered lists first, each with its warning (two lines read).
# The IPF compiler reads nested lists by recursion: lists nest at most 100 deep in the
# book, so the first 50 pairs are written, and the lists opened inside them are not,
# nor their ends; the item goes in the 50th ordered list. At the end of the page the
# ends of the unwritten lists go first; then each /OL written closes the list opened
# inside its list first, and the one unordered list left open takes the first /UL.
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n'
    for _ in $(seq 50); do printf ':ul compact.\n:ol compact.\n'; done
    printf ':li.deep\n'
    printf 'end\n'
    printf ':eol.\n'
    for _ in $(seq 49); do printf ':eul.\n:eol.\n'; done
    printf ':eul.\n'
    printf ':euserdoc.\n'
} | cmp - index.ipf || exit 1
{
    yes 'INDEX.HTM (2) warning: solved missing </OL>' | head -n 25000
    yes 'INDEX.HTM (2) warning: solved missing </UL>' | head -n 25000
} | cmp - "$QUILLON_CONSOLE"
