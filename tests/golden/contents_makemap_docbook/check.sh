# The topic map is the start page's contents; no book and no other file is written.
cmp -s book.map "$QUILLON_CASE_DIR/expected.map" || {
    echo "book.map differs:"
    diff -u --label expected.map --label book.map "$QUILLON_CASE_DIR/expected.map" book.map
    exit 1
}
made=$( (ls -A; ls -A "$QUILLON_CASE_DIR/site") | LC_ALL=C sort | uniq -u)
[ "$made" = book.map ] || { echo "files made besides the site: $made"; exit 1; }
