# /site:. (any letter case) makes the run directory the site: the logo above the
# start page's directory gets its bitmap beside it.
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" images/logo.BMP 24 102030
