# An image the kit cannot read leaves no bitmap behind, in any letter case. The file
# without an extension carries a pixmap's signature: it is read as one.
[ "$(ls)" = "$(printf 'broken.ppm\nindex.htm\nindex.ipf\nnoext\nnoext.BMP\nphoto.xyz')" ] || { echo "files:"; ls; exit 1; }
python3 "$QUILLON_CASE_DIR/../../tools/bitmap_matches_picture.py" noext.BMP noext || exit 1
