# The compiler keeps a panel's text in cells of 245 different words and a panel's
# contents entry holds 3 bytes, 2 a cell and the title in 255: past 126 cells it
# aborts. "doc" leaves room for 124, of which a panel is given 85%, 105. The item's
# bullet is the panel's first word, so the 106th cell would begin with w25724: the
# panel continues at the next line, in a panel of the same title with " (2)" at the
# same level, numbered 100 (no link took a number); the list ends before its heading
# and opens again after it. The 14,275 words after fill 59 cells.
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n:ul compact.\n:li.'
    for ((i = 0; i < 40000; i++)); do
        [ "$i" = 25725 ] && printf ':eul.\n:h1 res=100.doc (2)\n:ul compact.\n'
        printf 'w%d\n' "$i"
    done
    printf ':eul.\nend\n:euserdoc.\n'
} | cmp - index.ipf || exit 1
[ ! -s "$QUILLON_CONSOLE" ]
