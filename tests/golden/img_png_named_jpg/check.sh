# The PNG named pic.jpg became a bitmap showing the PNG's picture; the text named
# notes.gif, which carries no format's signature, left no bitmap behind.
[ "$(ls)" = "$(printf 'index.htm\nindex.ipf\nnotes.gif\npic.BMP\npic.jpg')" ] || { echo "files:"; ls; exit 1; }
python3 "$QUILLON_CASE_DIR/../../tools/bitmap_matches_picture.py" pic.BMP \
    "$QUILLON_CASE_DIR/../../fixtures/kit/png/rgb.ppm" || exit 1
