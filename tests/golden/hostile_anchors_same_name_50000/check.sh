# The first anchor makes the entry (number 100) and writes its heading; every later
# one finds the anchor's heading written and writes nothing, so no panel number is
# written twice; the anchors' text stays. One entry, so memory stays small.
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n:h2 res=100.same\n'
    for ((i = 0; i < 50000; i++)); do printf '%d\n\n.br\n' "$i"; done
    printf ':euserdoc.\n'
} | cmp - index.ipf
