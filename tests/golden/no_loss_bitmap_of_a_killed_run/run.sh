# Runs quillon twice. The first run may write files of 64 KiB at most: the kernel
# kills it (SIGXFSZ) in the middle of writing the bitmap, as a kill -9 would. Its
# exit status and what the directory then holds are recorded (first.status,
# first.listing); the second run, without the limit, is the one the case judges.
state=$PWD
{ (ulimit -f 64 && exec "$@") > "$state.first.console"; } 2> /dev/null
echo $? > "$state.first.status"
ls -A > "$state.first.listing"
"$@"
