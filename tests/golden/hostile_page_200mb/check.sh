# Every line comes out translated and short enough not to wrap; the page is read
# in a fixed amount of memory (memory-limit: 32 MiB for a page of 201 MB).
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:h1 name=doc.doc\n'
    yes 'Words and :hp2.bold:ehp2. &amp. &lbrk.x&rbrk.' | head -n 6100000
    printf ':euserdoc.\n'
} | cmp - index.ipf
