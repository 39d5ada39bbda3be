# The bitmap could not be written, so nothing of it is left: img/ holds the pixmap
# alone. Its status is not reported, and the book is still written.
[ "$(cat "$PWD.img.listing")" = pic.ppm ]
