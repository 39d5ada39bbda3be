# Every image but the malformed one was converted into a bitmap beside it, which shows
# the picture its fixture's generator gives it.
tools=$QUILLON_CASE_DIR/../../tools
for image in lab.tif premultiplied.tif grey12.tif cmyk16.tif palette.tif grey16.pgm clip.dib greyalpha.tga; do
    bitmap=${image%%.*}.BMP
    [ -f "$bitmap" ] || { echo "no $bitmap"; exit 1; }
    python3 "$tools/bitmap_matches_picture.py" "$bitmap" "$image.ref" || exit 1
done
