# A topic map is an output like a book: one that would replace the start page is
# refused before anything is read or written, and the start page stays as it was.
cmp -s index.htm "$QUILLON_CASE_DIR/site/index.htm" || { echo "index.htm was changed"; exit 1; }
made=$( (ls -A; ls -A "$QUILLON_CASE_DIR/site") | LC_ALL=C sort | uniq -u)
[ -z "$made" ] || { echo "files made: $made"; exit 1; }
