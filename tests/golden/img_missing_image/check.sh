# A missing image makes nothing.
[ "$(ls)" = "$(printf 'index.htm\nindex.ipf')" ] || { echo "files:"; ls; exit 1; }
