# Outside the site: a directory beside the run directory holding a page and a
# picture, reached from the site through a linked directory (away), a linked picture
# (linked.ppm), and a bitmap name that is a link to a file not made yet (made.BMP).
# secret.htm is a link to /etc/passwd.
outside=$PWD.outside
mkdir "$outside"
printf 'A page outside the site.\n' > "$outside/page.htm"
cp inside.ppm "$outside/pic.ppm"
ln -s "$outside" away
ln -s "$outside/pic.ppm" linked.ppm
ln -s "$outside/made.BMP" made.BMP
ln -s /etc/passwd secret.htm
