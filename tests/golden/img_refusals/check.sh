# A refused name converts nothing, even when the image exists.
[ "$(ls)" = "$(printf "index.htm\nindex.ipf\nit's.ppm\npic.BMP\npic.ppm")" ] || { echo "files:"; ls; exit 1; }
