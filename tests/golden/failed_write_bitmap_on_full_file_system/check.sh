# The bitmap could not be written, so nothing of it is left, not even the file it
# was being written to: img/ holds the pixmap alone. The failure is reported, and
# the book is still written, without the bitmap.
[ "$(cat "$PWD.img.listing")" = pic.ppm ]
