# Every image but the bitmap was converted into a bitmap beside it, which shows the
# picture the reference decode of its fixture (or its construction) gives.
tools=$QUILLON_CASE_DIR/../../tools
for image in bitmap.bmp gif.gif pcx.pcx tiff.tif targa.tga ilbm.iff yuv.vid greymap.pgm pixmap.ppm kips.kps iax.iax xbitmap.xbm sprite.spr pseg.pse; do
    base=${image%%.*}
    bitmap=$base.BMP
    [ "$image" = bitmap.bmp ] && bitmap=$image
    [ -f "$bitmap" ] || { echo "no $bitmap"; exit 1; }
    python3 "$tools/bitmap_matches_picture.py" "$bitmap" "$image.ref" || exit 1
done
