# Bitmaps already on disk are used as they are: nothing is converted, rewritten or added.
[ "$(ls)" = "$(printf 'Gone.bmp\nindex.htm\nindex.ipf\npic.bmp')" ] || { echo "files:"; ls; exit 1; }
cmp pic.bmp "$QUILLON_CASE_DIR/site/pic.bmp" && cmp Gone.bmp "$QUILLON_CASE_DIR/site/Gone.bmp"
