# The first reference made pic.BMP beside the image and the later ones, in either
# letter case, found it: one bitmap per image, each showing the image's pixels.
check=$QUILLON_CASE_DIR/../../tools/check_bitmap.py
[ "$(ls)" = "$(printf 'grey.BMP\ngrey.pgm\nindex.htm\nindex.ipf\npic.BMP\npic.ppm')" ] || { echo "files:"; ls; exit 1; }
python3 "$check" pic.BMP 24 "ff0000,00ff00/0000ff,ffffff" || exit 1
python3 "$check" grey.BMP 8 "000000,808080,ffffff/404040,202020,101010" || exit 1
