# An IPF table: its columns as wide as their widest cells, the last one's cells
# holding the line end after them. The compiler keeps a panel's text in cells of 245
# different words and a panel's contents entry holds 3 bytes, 2 a cell and the title
# in 255: past 126 cells it aborts. "INDEX.HTM" leaves room for 121, of which a panel
# is given 85%, 102; the 103rd cell would begin with r8330c0, the 24,991st word: the
# table continues at its next row, ended before a heading of the same title with
# " (2)" at the same level, numbered 100, and opened again after it.
awk 'BEGIN {
    printf "\n.*---------------------------------[ INDEX.HTM ]-----------------------------------\n"
    printf ":userdoc.\n:docprof toc=123456.\n:h1 name=doc.INDEX&per.HTM\n"
    printf "\n:table cols=\0478 8 9\047.\n"
    for (r = 0; r < 12000; r++) {
        printf "\n"
        if (r == 8331) printf ":etable.\n:h1 res=100.INDEX&per.HTM (2)\n:table cols=\0478 8 9\047.\n"
        printf ":row.\n:c.r%dc0\n:c.r%dc1\n:c.r%dc2\n", r, r, r
    }
    printf ":etable.\nafter\n:euserdoc.\n"
}' | cmp - index.ipf || exit 1
{
    printf 'Pages: converted 1, panels written 2\nLinks: resolved 0, repointed 0, written as text 0\n'
    printf 'Pictures: converted 0, refused 0\nWarnings: none\n'
} | cmp - "$QUILLON_CONSOLE"
