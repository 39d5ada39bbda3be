# The book that could not take the output's place is gone; the previous one is whole.
[ "$(cat index.ipf)" = 'The previous book' ] || { echo "index.ipf changed: $(head -c 200 index.ipf)"; exit 1; }
[ "$(ls -A)" = "$(printf 'index.htm\nindex.ipf')" ] || { echo "files left: $(ls -A)"; exit 1; }
