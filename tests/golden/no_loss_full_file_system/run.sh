# Runs quillon twice in a mount namespace of its own, where small/ is a file system of
# 160 KiB holding an earlier run's book. The first run fills it while it writes its
# book (the page's book is 1 MB); the second while it writes the final book, with the
# dead link resolved, beside the first one (each is 100 KB: one fits, two do not).
# Each ends with the message and exit status 255, and leaves the earlier book whole
# and nothing beside it.
quillon=$1
unshare -m sh -c '
quillon=$1
mount -t tmpfs -o size=160k tmpfs small || exit 1
printf "The previous book\n" > small/out.ipf
for page in large.htm dead-link.htm; do
    echo "== $page"
    "$quillon" "$page" /OUT:small/out.ipf
    echo "exit status $?"
    cat small/out.ipf
    ls -A small
done' sh "$quillon"
