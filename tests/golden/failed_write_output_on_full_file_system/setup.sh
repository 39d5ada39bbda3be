# A page of 1 MB, and a directory for the output that run.sh turns into a file
# system of 64 KiB.
mkdir small
unshare -m sh -c 'mount -t tmpfs -o size=4k tmpfs small' 2>/dev/null ||
    { echo "skipped: no private mount namespace with tmpfs here"; exit 77; }
yes 'Some words on a line of their own' | head -n 30000 > index.htm
