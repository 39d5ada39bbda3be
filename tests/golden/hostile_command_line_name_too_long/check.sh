# The refused name creates nothing: the run directory holds the page alone.
[ "$(ls -A)" = index.htm ]
