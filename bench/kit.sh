#!/usr/bin/env bash
# The image kit's rows: one 4000 x 4000 picture in each format (bench/generate_pictures.py),
# quillon converting a one-page site that names it beside Python's imaging library
# decoding the same file and saving it as BMP, the two run in turns. CPU time (user +
# sys) is the median of five runs; peak memory is that of the median run, beside its
# limit of 1.5 times the decoded picture (the bitmap written) plus 16 MB (an SVG drawing:
# 3 times, for its drawing surface). Formats the library does not read are timed alone.
# Usage: bench/kit.sh QUILLON WORK [FORMAT...]   (default: every format)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
quillon=${1:?quillon}
work=${2:?work folder}
shift 2
python=/usr/bin/python3
pictures="$work/pictures"
mkdir -p "$pictures"
"$python" "$top/bench/generate_pictures.py" "$pictures" > "$work/formats"
sync

# The formats the imaging library reads: their rows have a ratio.
library_reads=" bmp gif png jpeg tiff targa pcx ppm pgm xbm webp "
wanted=" $* "

# timed LIST COMMAND...: runs it once and appends "CPU-seconds peak-MB" to the array LIST.
timed() {
    local -n list=$1
    shift
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" > "$work/stdout" 2> "$work/stderr" || true
    list+=("$(awk 'END{printf "%.2f %.1f\n", $1 + $2, $3 / 1024}' "$work/time")")
}

# median LIST: sets $cpu and $peak_mb of the run of median CPU time.
median() {
    local -n list=$1
    read -r cpu peak_mb <<< "$(printf '%s\n' "${list[@]}" | sort -n | sed -n 3p)"
}

printf '%-8s %-13s %9s %9s %9s %7s %8s %8s %8s %s\n' format file "MB" quillon library ratio "peak MB" "limit" "library" ""
printf '%-8s %-13s %9s %9s %9s %7s %8s %8s %8s\n' "" "" "file" "CPU s" "CPU s" "" quillon "MB" "peak MB"
while read -r name file; do
    [ "$wanted" = "  " ] || [[ "$wanted" == *" $name "* ]] || continue
    folder="$pictures/$name"
    file_mb=$(du -b "$folder/$file" | awk '{printf "%.1f", $1 / 1048576}')
    cd "$folder"
    reads=0
    [[ "$library_reads" == *" $name "* ]] && reads=1
    quillon_runs=() library_runs=()
    for run in 1 2 3 4 5; do
        # An existing bitmap is never rewritten: each run starts without it.
        rm -f "$folder/picture.BMP"
        timed quillon_runs "$quillon" index.htm /OUT:"$folder/book.ipf"
        [ $reads -eq 1 ] && timed library_runs "$python" -c 'import sys
from PIL import Image
Image.open(sys.argv[1]).save(sys.argv[2], "BMP")' "$file" "$work/library.bmp"
    done
    median quillon_runs
    quillon_cpu=$cpu quillon_peak=$peak_mb
    note=""
    limit="-"
    if [ -f "$folder/picture.BMP" ]; then
        times=1.5
        [ "$name" = svg ] && times=3
        limit=$(du -b "$folder/picture.BMP" | awk -v t=$times '{printf "%.1f", t * $1 / 1048576 + 16}')
        awk -v p="$quillon_peak" -v l="$limit" 'BEGIN{exit !(p > l)}' && note="over the memory limit"
    else
        note="skipped: the kit does not read it (no bitmap made)"
        quillon_cpu="-" quillon_peak="-"
    fi
    library_cpu="-" library_peak="-" ratio="-"
    if [ $reads -eq 1 ]; then
        median library_runs
        library_cpu=$cpu library_peak=$peak_mb
        if [ "$quillon_cpu" != "-" ]; then
            ratio=$(awk -v a="$quillon_cpu" -v b="$library_cpu" 'BEGIN{ if (b > 0) printf "%.2f", a / b; else print "-" }')
            awk -v r="$ratio" 'BEGIN{exit !(r != "-" && r > 1.0)}' && note="${note:+$note; }slower than the library"
        fi
        rm -f "$work/library.bmp"
    fi
    cd "$top"
    printf '%-8s %-13s %9s %9s %9s %7s %8s %8s %8s %s\n' "$name" "$file" "$file_mb" "$quillon_cpu" "$library_cpu" \
        "$ratio" "$quillon_peak" "$limit" "$library_peak" "$note"
    rm -f "$folder/picture.BMP" "$folder/book.ipf"
done < "$work/formats"
rm -rf "$pictures"
echo "  ratio: quillon's CPU time / the library's (decode and BMP save), medians of five runs; an IAX"
echo "  picture is 512 pixels wide and, within the kit's 8,192 pixels a side, 8,192 rows high"
