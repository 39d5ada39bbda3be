# Each cell keeps its 25,000 characters. As an IPF table each column would be as wide
# as its word, 100,000 in all, far more than the compiler takes, so the cells are
# written as lines; nothing is printed.
cell=$(head -c 25000 /dev/zero | tr '\0' x)
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n'
    printf '%s\n.br\n' "$cell" "$cell" "$cell" "$cell"
    printf '\n:euserdoc.\n'
} | cmp - index.ipf || exit 1
[ ! -s "$QUILLON_CONSOLE" ]
