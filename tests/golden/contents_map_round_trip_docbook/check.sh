# The map is the one /MAKEMAP writes, and the book built from it has the panels of the
# book built from the start page's contents: the same headings at the same levels
# with the same titles, in the same order (only their names and numbers differ).
cmp -s book.map "$QUILLON_CASE_DIR/../contents_makemap_docbook/expected.map" || { echo "book.map differs"; exit 1; }
headings() { LC_ALL=C sed -n 's/^[ \t]*:h\([1-6]\) [^.]*\.\(.*\)$/\1 \2/p' "$1"; }
headings book.ipf > map.headings
headings "$QUILLON_CASE_DIR/../contents_docbook_levels/expected.ipf" > contents.headings
[ "$(wc -l < contents.headings)" -gt 10 ] || { echo "too few headings to compare"; exit 1; }
cmp -s contents.headings map.headings || {
    echo "the book from the map has other panels:"
    diff -u --label from-contents --label from-map contents.headings map.headings
    exit 1
}
