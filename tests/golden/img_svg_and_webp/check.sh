# Each SVG and WebP became a bitmap beside it showing its picture: the SVG drawn at
# its own size and at the size its IMG asks for, the WebP's alpha laid over white;
# the drawing cut short left no bitmap behind. The references: logo.ref.ppm and
# wide.ref.ppm written from the drawing (8 x 6, red on the left half, blue on the
# right, the bottom row white; the same at twice the size), photo.ref.ppm the WebP
# fixture's reference (its source picture laid over white).
tools=$QUILLON_CASE_DIR/../../tools
for base in logo wide photo; do
    [ -f "$base.BMP" ] || { echo "no $base.BMP"; exit 1; }
    python3 "$tools/bitmap_matches_picture.py" "$base.BMP" "$QUILLON_CASE_DIR/$base.ref.ppm" || exit 1
done
[ ! -e broken.BMP ] || { echo "broken.BMP made"; exit 1; }
