# A page of 1 MB, and one of 100 KB with a link to a missing page; small/ becomes a
# file system of 160 KiB in run.sh.
mkdir small
unshare -m sh -c 'mount -t tmpfs -o size=4k tmpfs small' 2>/dev/null ||
    { echo "skipped: no private mount namespace with tmpfs here"; exit 77; }
yes 'Some words on a line of their own' | head -n 30000 > large.htm
{ echo '<a href="missing.htm">A page that is missing</a>'; yes 'Some words on a line of their own' | head -n 3000; } > dead-link.htm
