# Runs quillon in a mount namespace of its own with img/ a file system of 160 KiB
# that holds the pixmap, and records what img/ holds afterwards (img.listing), as
# the file system is gone once the namespace ends.
unshare -m sh -c 'mount -t tmpfs -o size=160k tmpfs img && mv pic.source img/pic.ppm &&
    "$@"; status=$?; ls -A img > "$PWD.img.listing"; exit $status' quillon "$@"
