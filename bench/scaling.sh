#!/usr/bin/env bash
# Converts generated sites of growing size and prints wall time, pages per second
# and peak memory for each, so that the growth with the site's size can be read off.
# Usage: bench/scaling.sh [QUILLON] [N...]   (default N: 2000 20000)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
quillon=${1:-$top/build/release/src/quillon}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(2000 20000)
work=$(mktemp -d "${TMPDIR:-/tmp}/quillon-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

printf '%10s %10s %12s %12s %12s\n' pages links seconds pages/s "peak MB"
for n in "${sizes[@]}"; do
    site="$work/site$n"
    python3 "$top/bench/generate_site.py" --pages "$n" --out "$site"
    best=""
    for run in 1 2 3; do
        ( cd "$site" && /usr/bin/time -f '%e %M' -o "$work/time" "$quillon" index.htm > "$work/console" )
        read -r seconds kilobytes < "$work/time"
        if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN{exit !(a<b)}'; then
            best=$seconds; peak=$kilobytes
        fi
    done
    links=$(grep -c 'expanded to:' "$work/console" || true)
    printf '%10d %10d %12.2f %12.0f %12.1f\n' "$n" "$links" "$best" \
        "$(awk -v n="$n" -v s="$best" 'BEGIN{print (s>0)? n/s : 0}')" "$(awk -v k="$peak" 'BEGIN{print k/1024}')"
    rm -rf "$site"
done
