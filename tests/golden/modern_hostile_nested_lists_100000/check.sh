# A list opened in a term first gives the term its empty description. Each /DL closes
# the list opened inside it first, so 25,000 of them close 50,000 lists; the outer
# half is closed at the end of the page, innermost first, each with its warning (two
# lines read).
# The IPF compiler reads nested lists by recursion: lists nest at most 100 deep in the
# book, so the first 50 definition lists and their lists are written, and the lists
# opened inside those are not, nor their items other than those of the 50th list
# (LI), nor their ends; their text stays. The items fill the panel: a panel is given
# 85% of the 64,000 bytes the compiler encodes a cell in, 54,400, and an item is
# taken as 16 bytes, its bullet and its text a byte each. The 50 lists written cost
# 8 + 12 + 1 + 12 + 8 + 17 = 58 bytes each, so the 2,862nd item after them passes the
# limit, and the panel continues before the next item's text, in a panel of the same
# title with " (2)", " (3)"... at the same level, numbered from 100: the lists open
# end before its heading and open again after it, a definition list back in its
# description. A panel after the first takes 3,023 items.
awk 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:docprof toc=123456.\n:h1 name=doc.INDEX&per.HTM\n"
    for (k = 0; k < 50; k++) printf ":dl compact.\n:dt.\nt:dd.\n:ul compact.\n:li."
    bytes = 50 * 58
    panel = 1
    for (k = 50; k < 50000; k++) {
        printf "\n"
        if (bytes > 54400) {
            for (j = 0; j < 50; j++) printf ":eul.\n:edl.\n"
            panel++
            printf ":h1 res=%d.INDEX&per.HTM (%d)\n", 98 + panel, panel
            for (j = 0; j < 50; j++) printf ":dl compact.\n:dt.\n:dd.\n:ul compact.\n"
            bytes = 0
        }
        printf "t\n:li."
        bytes += 18
    }
    printf "deep\nend\n"
    for (j = 0; j < 50; j++) printf ":eul.\n:edl.\n"
    printf ":euserdoc.\n"
}' | cmp - index.ipf || exit 1
{
    for _ in $(seq 25000); do
        printf 'INDEX.HTM (2) warning: solved missing </UL>\nINDEX.HTM (2) warning: solved missing </DL>\n'
    done
    # The modern reading's summary: one page, its 17 panels, 50,000 list warnings.
    printf 'Pages: converted 1, panels written 17\nLinks: resolved 0, repointed 0, written as text 0\n'
    printf 'Pictures: converted 0, refused 0\nWarnings: lists 50000\n'
} | cmp - "$QUILLON_CONSOLE"
