# The start page is a pipe that run.sh feeds. Root ignores permission bits, so the
# output is made read-only with the immutable attribute, which refuses writes to a
# file that is already open too.
touch probe
if ! chattr +i probe 2>/dev/null; then
    echo "skipped: the immutable attribute cannot be set here"
    exit 77
fi
chattr -i probe && rm probe
mkfifo index.htm
