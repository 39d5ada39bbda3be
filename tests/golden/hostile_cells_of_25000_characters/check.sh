# Each cell keeps its 25,000 characters, and nothing is printed; each column is 40
# wide.
cell=$(head -c 25000 /dev/zero | tr '\0' x)
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ":userdoc.\n:h1 name=doc.doc\n\n:table cols='40 40 40 40 '.\n\n:row."
    printf '\n:c.%s' "$cell" "$cell" "$cell" "$cell"
    printf ':etable.\n\n:euserdoc.\n'
} | cmp - index.ipf || exit 1
[ ! -s "$QUILLON_CONSOLE" ]
