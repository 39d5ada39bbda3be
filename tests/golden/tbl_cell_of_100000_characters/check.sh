# The big cell is written whole, to its last word and with every line end, in a
# column of the capped width 40 (its words are short), and nothing is printed.
cell=$(yes 'abcd efgh abcd efgh abcd efgh abcd efgh abcd efgh' | head -n 1999)
cell="$cell
abcd efgh abcd efgh abcd efgh abcd efgh final word"
[ "${#cell}" = 100000 ] || exit 1
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ":userdoc.\n:h1 name=doc.doc\n\n:table cols='3 40 3 '.\n\n:row."
    printf '\n:c.%s' a "$cell" c
    printf '\n:row.\n:c.d\n:c.e\n:c.f:etable.\n\n:euserdoc.\n'
} | cmp - index.ipf || exit 1
[ ! -s "$QUILLON_CONSOLE" ]
