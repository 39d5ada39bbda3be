# Each cell keeps 19,999 characters and refuses every one after them with the
# message, 20,004 times in all, on one console line; each column is 40 wide.
cell=$(head -c 19999 /dev/zero | tr '\0' x)
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ":userdoc.\n:h1 name=doc.doc\n\n:table cols='40 40 40 40 '.\n\n:row."
    printf '\n:c.%s' "$cell" "$cell" "$cell" "$cell"
    printf ':etable.\n\n:euserdoc.\n'
} | cmp - index.ipf || exit 1
yes 'ERROR: Maximum cellsize is 1000 chars' | head -n 20004 | tr -d '\n' | cmp - "$QUILLON_CONSOLE"
