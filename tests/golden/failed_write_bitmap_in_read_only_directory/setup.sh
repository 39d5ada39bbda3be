# A 2 x 2 pixmap, to be put by run.sh into img/, a file system mounted read-only
# (which holds for root as well, unlike a directory without write permission).
mkdir img
unshare -m sh -c 'mount -t tmpfs -o size=4k tmpfs img && mount -o remount,ro img' 2>/dev/null ||
    { echo "skipped: no private mount namespace with a read-only tmpfs here"; exit 77; }
{ printf 'P6\n2 2\n255\n'; head -c 12 /dev/zero | tr '\0' '\200'; } > pic.source
