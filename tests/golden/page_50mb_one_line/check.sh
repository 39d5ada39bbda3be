# Each "a[b]&amp;c " writes "a&lbrk.b&rbrk.&amp.c " and counts four columns, so the
# space of every 21st one passes column 80 and ends an output line: 227,000 lines of
# 21 pieces each.
line=$(printf 'a&lbrk.b&rbrk.&amp.c %.0s' {1..21})
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n'
    yes "$line" | head -n 227000
    printf ':euserdoc.\n'
} | cmp - index.ipf
