# Images named by a page in sub/ are found and made there; ../top.ppm is the one of
# the start directory.
files=$(find . -type f | LC_ALL=C sort)
[ "$files" = "$(printf './index.htm\n./index.ipf\n./sub/other.htm\n./sub/page.htm\n./sub/pic.BMP\n./sub/pic.ppm\n./top.BMP\n./top.ppm')" ] ||
    { echo "files:"; echo "$files"; exit 1; }
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" sub/pic.BMP 24 "ff0000,00ff00/0000ff,ffffff" || exit 1
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" top.BMP 24 "102030,405060,708090" || exit 1
