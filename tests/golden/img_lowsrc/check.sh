# The low-resolution image became low.BMP; high.BMP came only from the last tag.
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" low.BMP 24 "102030,405060,708090" || exit 1
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" high.BMP 24 "ff0000,00ff00/0000ff,ffffff" || exit 1
