# The first anchor makes the entry (number 100); every later one finds it and
# writes its heading again with the comment block, whose first line the blank-line
# rule drops after the ".br" of the line before. One entry, so memory stays small.
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n:h2 res=100.same\n0\n\n.br\n'
    for ((i = 1; i < 50000; i++)); do
        printf '.* Panel heading made while reading:[INDEX.HTM]\n.* Refenced from:[INDEX.HTM]\n'
        printf '.*------------------------------------------------\n:h2 res=100.same\n%d\n\n.br\n' "$i"
    done
    printf ':euserdoc.\n'
} | cmp - index.ipf
