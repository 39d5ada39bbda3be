# The first run converts new.ppm only; the second converts nothing. Neither touches
# an existing bitmap, and neither leaves a file but the output and the new bitmap.
# The second run put a new file in the output's place: the hard link made before it
# still holds the first run's book, whole.
state=$PWD
site=$QUILLON_CASE_DIR/site
[ "$(cat "$state.before")" = "$(printf 'index.htm\nnew.ppm\nold.BMP\nold.ppm')" ] || { echo "before: $(cat "$state.before")"; exit 1; }
[ "$(cat "$state.first")" = "$(printf 'index.htm\nindex.ipf\nnew.BMP\nnew.ppm\nold.BMP\nold.ppm')" ] || { echo "after the first run: $(cat "$state.first")"; exit 1; }
cmp -s "$state.first" "$state.second" || { echo "after the second run: $(cat "$state.second")"; exit 1; }
cmp old.BMP "$site/old.BMP" || exit 1
[ "$(stat -c %Y old.BMP)" = "$(date -d '2001-02-03 04:05:06' +%s)" ] || { echo "old.BMP was rewritten"; exit 1; }
[ "$(stat -c '%Y.%y %s' new.BMP)" = "$(cat "$state.new-bitmap")" ] || { echo "new.BMP was rewritten"; exit 1; }
cmp new.BMP "$state.new-bitmap-copy" || exit 1
[ "$(stat -c %i index.ipf)" != "$(cat "$state.inode")" ] || { echo "the output was written in place"; exit 1; }
cmp "$state.link" "$state.first-book"
