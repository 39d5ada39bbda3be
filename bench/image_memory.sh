#!/usr/bin/env bash
# Peak memory of converting one large picture per format and encoding: a 4096 x 4096
# colour picture (a 48 MB bitmap) and an 8192 x 8192 grey one (64 MB), made with
# netpbm and libtiff-tools, each converted by a page of its own. Prints the file's
# and the bitmap's size, the run's peak resident memory (time(1)), and that peak less
# the run's peak without a picture, over the bitmap's size.
# Usage: bench/image_memory.sh [QUILLON]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
quillon=${1:-$top/build/release/src/quillon}
for tool in ppmforge pamaddnoise pamtopnm ppmtopgm pnmquant ppmtobmp pamtogif ppmtopcx ppmtotga ppmtoilbm \
    pnmtotiff tiffcp pnmtopng pnmtojpeg; do
    command -v "$tool" > /dev/null || { echo "image_memory: $tool is missing (netpbm, libtiff-tools)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/quillon-image-memory-XXXXXX")
trap 'rm -rf "$work"' EXIT
pictures="$work/pictures"
mkdir "$pictures"

# Clouds with noise: about 680,000 colours; the grey one without noise.
ppmforge -clouds -width 4096 -height 4096 2> /dev/null | pamaddnoise -type gaussian -sigma1 6 2> /dev/null |
    pamtopnm > "$pictures/rgb.ppm"
ppmforge -clouds -width 8192 -height 8192 2> /dev/null | ppmtopgm > "$pictures/grey.pgm"
pnmquant 256 "$pictures/rgb.ppm" > "$work/palette.ppm" 2> /dev/null
(
    cd "$pictures"
    # A .BMP is used as it is: the bitmaps are read under another of their names.
    ppmtobmp rgb.ppm > rgb24.dib 2> /dev/null
    ppmtobmp "$work/palette.ppm" > palette8.dib 2> /dev/null
    pamtogif "$work/palette.ppm" > palette8.gif 2> /dev/null
    ppmtopcx -24bit rgb.ppm > rgb24.pcx 2> /dev/null
    ppmtopcx "$work/palette.ppm" > palette8.pcx 2> /dev/null
    ppmtotga -rgb rgb.ppm > rgb24-rle.tga 2> /dev/null
    ppmtotga -rgb -norle rgb.ppm > rgb24.tga 2> /dev/null
    ppmtoilbm -24force rgb.ppm > rgb24.iff 2> /dev/null
    pnmtotiff -lzw rgb.ppm > strips-lzw.tif 2> /dev/null
    pnmtotiff -none rgb.ppm > strips-none.tif 2> /dev/null
    pnmtotiff -flate rgb.ppm > strips-deflate.tif 2> /dev/null
    pnmtotiff -lzw -rowsperstrip 4096 rgb.ppm > one-strip-lzw.tif 2> /dev/null
    tiffcp -c lzw -t strips-lzw.tif tiles-lzw.tif
    tiffcp -c lzw -p separate strips-lzw.tif planes-lzw.tif
    pnmtopng rgb.ppm > rgb.png 2> /dev/null
    pnmtopng -interlace rgb.ppm > interlaced.png 2> /dev/null
    pnmtopng grey.pgm > grey.png 2> /dev/null
    pnmtojpeg rgb.ppm > baseline.jpg 2> /dev/null
    pnmtojpeg --progressive rgb.ppm > progressive.jpg 2> /dev/null
    pnmtojpeg --progressive --sample=1x1,1x1,1x1 rgb.ppm > progressive-444.jpg 2> /dev/null
    pnmtojpeg grey.pgm > grey.jpg 2> /dev/null
    pnmtojpeg --progressive grey.pgm > grey-progressive.jpg 2> /dev/null
)

site="$work/site"
mkdir "$site"
peak_of() { # the peak resident memory in KB of converting $site/index.htm
    # The pictures are linked from beside the site, which /SITE: takes in.
    (cd "$site" && /usr/bin/time -f '%M' -o "$work/time" "$quillon" index.htm /SITE:"$work" > /dev/null)
    cat "$work/time"
}
printf 'text\n' > "$site/index.htm"
base=$(peak_of)
printf '%-22s %10s %10s %10s %12s\n' picture "file MB" "bitmap MB" "peak MB" "(peak-run)/bitmap"
printf '%-22s %10s %10s %10.1f\n' "(none)" - - "$(awk -v k="$base" 'BEGIN{print k/1024}')"
for picture in rgb.ppm grey.pgm rgb24.dib palette8.dib palette8.gif rgb24.pcx palette8.pcx rgb24.tga \
    rgb24-rle.tga rgb24.iff strips-lzw.tif strips-none.tif strips-deflate.tif one-strip-lzw.tif tiles-lzw.tif \
    planes-lzw.tif rgb.png interlaced.png grey.png baseline.jpg progressive.jpg progressive-444.jpg grey.jpg \
    grey-progressive.jpg; do
    ln -sf "$pictures/$picture" "$site/$picture"
    printf '<IMG SRC="%s" ALT="x">\n' "$picture" > "$site/index.htm"
    rm -f "$site"/*.BMP
    peak=$(peak_of)
    bitmap=$(find "$site" -name '*.BMP' -printf '%s\n' | head -n 1)
    [ -n "$bitmap" ] || { echo "image_memory: $picture was not converted" >&2; exit 1; }
    awk -v p="$picture" -v f="$(stat -L -c %s "$pictures/$picture")" -v b="$bitmap" -v k="$peak" -v z="$base" \
        'BEGIN { printf "%-22s %10.1f %10.1f %10.1f %12.2f\n", p, f / 1048576, b / 1048576, k / 1024, (k - z) * 1024 / b }'
    rm -f "$site/$picture" "$site"/*.BMP
done
