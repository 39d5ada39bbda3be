# Runs quillon three times. The first run makes the book of the small page. The
# second, on the large page, is killed (kill -9) as soon as its temporary book holds
# a megabyte: the book of the first run is still there, whole, and the temporary
# book is left (a killed run cannot remove it; its name holds the run's process
# number, shown here as PID). The third run, on the small page grown by a line,
# completes, as if nothing had happened.
state=$PWD
"$@" > /dev/null || exit $?
cp index.ipf "$state.first"
mv index.htm "$state.small"
mv large.htm index.htm
"$@" > /dev/null &
run=$!
temporary=.index.ipf.$run.0.tmp
while kill -0 "$run" 2> /dev/null && [ "$(stat -c %s "$temporary" 2> /dev/null || echo 0)" -lt 1048576 ]; do
    sleep 0.01
done
kill -9 "$run" 2> /dev/null || echo "the second run ended before it was killed"
# (bash says "Killed" when it learns how the run ended.)
wait "$run" 2> /dev/null
echo "second run: exit status $?"
cmp -s index.ipf "$state.first" && echo "the first run's book is whole"
ls -A | sed "s/\.$run\./.PID./"
mv index.htm large.htm
mv "$state.small" index.htm
printf 'A line added after the second run.\n' >> index.htm
"$@"
status=$?
echo "third run: exit status $status"
ls -A | sed "s/\.$run\./.PID./"
exit "$status"
