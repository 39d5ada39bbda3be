# A list opened in a term first gives the term its empty description. Each /DL closes
# the list opened inside it first, so 25,000 of them close 50,000 lists; the outer
# half is closed at the end of the page, innermost first, each with its warning (two
# lines read).
{
    printf '\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n'
    printf ':userdoc.\n:docprof toc=123456.\n:h1 name=doc.INDEX&per.HTM\n'
    for _ in $(seq 50000); do printf ':dl compact.\n:dt.\nt:dd.\n:ul compact.\n:li.'; done
    printf 'deep\n'
    for _ in $(seq 25000); do printf ':eul.\n:edl.\n'; done
    printf 'end\n'
    for _ in $(seq 25000); do printf ':eul.\n:edl.\n'; done
    printf ':euserdoc.\n'
} | cmp - index.ipf || exit 1
{
    for _ in $(seq 25000); do
        printf 'INDEX.HTM (2) warning: solved missing </UL>\nINDEX.HTM (2) warning: solved missing </DL>\n'
    done
    # The modern reading's summary: one page, its one panel, 50,000 list warnings.
    printf 'Pages: converted 1, panels written 1\nLinks: resolved 0, repointed 0, written as text 0\n'
    printf 'Pictures: converted 0, refused 0\nWarnings: lists 50000\n'
} | cmp - "$QUILLON_CONSOLE"
