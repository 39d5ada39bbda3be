# Runs quillon in a mount namespace of its own, with small/ a file system of 64 KiB:
# the output fills it while the page is still being read.
unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs small && exec "$@"' quillon "$@"
