# Neither reference could write the bitmap, and nothing was left in img/ by either.
[ "$(cat "$PWD.img.listing")" = pic.ppm ]
