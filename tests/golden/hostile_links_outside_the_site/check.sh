# Nothing was made outside the site, and made.BMP still leads nowhere; the picture of
# the site got its bitmap.
[ "$(ls -A "$PWD.outside")" = "$(printf 'page.htm\npic.ppm')" ] || { echo "outside: $(ls -A "$PWD.outside")"; exit 1; }
[ -L made.BMP ] && [ ! -e made.BMP ] || { echo "made.BMP was made"; exit 1; }
python3 "$QUILLON_CASE_DIR/../../tools/check_bitmap.py" inside.BMP 24 102030
