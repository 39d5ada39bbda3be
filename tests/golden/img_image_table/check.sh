# The image in the table was converted like any other.
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" a.BMP 24 "ff0000,00ff00/0000ff,ffffff"
