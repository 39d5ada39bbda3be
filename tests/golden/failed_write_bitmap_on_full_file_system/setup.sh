# A 200 x 200 pixmap of 120 KB, to be put on a file system of 160 KiB by run.sh: its
# bitmap of 120 KB does not fit beside it.
mkdir img
unshare -m sh -c 'mount -t tmpfs -o size=4k tmpfs img' 2>/dev/null ||
    { echo "skipped: no private mount namespace with tmpfs here"; exit 77; }
{ printf 'P6\n200 200\n255\n'; head -c 120000 /dev/zero | tr '\0' '\200'; } > pic.source
