# One list item of 40,000 different words, one a line, and a word after the list.
{
    printf '<UL><LI>'
    for ((i = 0; i < 40000; i++)); do printf 'w%d\n' "$i"; done
    printf '</UL>end\n'
} > index.htm
