# The killed run left no bitmap under its final name (only, hidden, the file it was
# being written to), so the second run converted the picture and its bitmap is whole:
# 54 header bytes and 300 rows of 900 bytes of grey.
state=$PWD
[ "$(cat "$state.first.status")" -gt 128 ] || { echo "the first run was not killed: $(cat "$state.first.status")"; exit 1; }
! grep -qx 'pic.BMP' "$state.first.listing" || { echo "the killed run left pic.BMP"; exit 1; }
[ "$(stat -c %s pic.BMP)" = 270054 ] || { echo "pic.BMP has $(stat -c %s pic.BMP) bytes"; exit 1; }
[ "$(head -c 2 pic.BMP)" = BM ] || exit 1
tail -c 270000 pic.BMP | cmp - <(head -c 270000 /dev/zero | tr '\0' '\200')
