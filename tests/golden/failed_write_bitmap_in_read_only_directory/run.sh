# Runs quillon in a mount namespace of its own with img/ a read-only file system that
# holds the pixmap, and records what img/ holds afterwards (img.listing), as the file
# system is gone once the namespace ends.
unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs img && mv pic.source img/pic.ppm &&
    mount -o remount,ro img && "$@"; status=$?; ls -A img > "$PWD.img.listing"; exit $status' quillon "$@"
