# Runs quillon twice. Before the first run, between the runs and after the second
# the run directory is listed; between the runs the page grows a line, new.BMP is
# recorded (content and time) and a hard link to the output and a copy of it are
# made, to see that the second run puts its book in the output's place and leaves
# the first one whole.
state=$PWD
ls -A > "$state.before"
"$@" || exit $?
ls -A > "$state.first"
stat -c '%Y.%y %s' new.BMP > "$state.new-bitmap"
cp -p new.BMP "$state.new-bitmap-copy"
stat -c %i index.ipf > "$state.inode"
ln index.ipf "$state.link"
cp index.ipf "$state.first-book"
printf 'A line added before the second run\n' >> index.htm
"$@"
status=$?
ls -A > "$state.second"
exit "$status"
