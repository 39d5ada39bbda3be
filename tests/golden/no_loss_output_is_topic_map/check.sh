# The output names the map under another spelling: refused before anything is
# written, so the run directory holds the two inputs alone.
[ "$(ls -A)" = "$(printf 'book.map\nindex.htm')" ]
