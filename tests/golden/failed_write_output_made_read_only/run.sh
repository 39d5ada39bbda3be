# Feeds the start page through the pipe; once quillon has created its output, the
# output becomes immutable and 1 MB more of the page follows, so the writes fail.
"$@" &
quillon=$!
(
    printf 'The first words of the page.\n'
    while [ ! -e index.ipf ]; do sleep 0.01; done
    chattr +i index.ipf
    yes 'More words, sent after the output became read-only.' | head -n 20000
) > index.htm 2>/dev/null &
feeder=$!
wait "$quillon"
status=$?
kill "$feeder" 2>/dev/null
wait "$feeder" 2>/dev/null
chattr -i index.ipf
exit "$status"
