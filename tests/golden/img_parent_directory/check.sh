# Names resolve against the page's directory: ../img/pic.ppm from book/ is img/pic.ppm,
# its bitmap img/pic.BMP (cut at the dot of the file name, not at the one of ".."), and
# the artwork names are relative to the start directory.
files=$(find . -type f | LC_ALL=C sort)
[ "$files" = "$(printf './book/index.htm\n./book/index.ipf\n./book/local.BMP\n./book/local.ppm\n./img/pic.BMP\n./img/pic.ppm')" ] ||
    { echo "files:"; echo "$files"; exit 1; }
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" img/pic.BMP 24 "ff0000,00ff00/0000ff,ffffff" || exit 1
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" book/local.BMP 24 "102030,405060,708090" || exit 1
