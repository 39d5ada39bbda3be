# The map names a FIFO (fifo.htm), a page above the map's directory (../up.htm), and a
# link (away.htm) to a page in a directory beside the run directory.
mkfifo fifo.htm
mkdir "$PWD.outside"
printf 'A page outside the site.\n' > "$PWD.outside/page.htm"
ln -s "$PWD.outside/page.htm" away.htm
