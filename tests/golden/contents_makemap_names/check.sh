# The map holds a line for each page of the contents: a file name no spec holds is a
# comment, a short one or one without a dot is written with "./" before its file name,
# and the panel names are made unique.
cmp -s names.map "$QUILLON_CASE_DIR/expected.map" || {
    echo "names.map differs:"
    diff -u --label expected.map --label names.map "$QUILLON_CASE_DIR/expected.map" names.map
    exit 1
}
