# Runs quillon once for each line of the table below, each with a minute to finish
# (a FIFO or a device it read would keep it waiting or reading for ever): a start
# page or a topic map that is not a regular file fails as one that cannot be opened,
# and no book is made.
quillon=$1
while read -r arguments; do
    printf '== %s\n' "$arguments"
    # shellcheck disable=SC2086 # the table's arguments are one word each
    timeout 60 "$quillon" $arguments
    printf 'exit status %s\n' "$?"
done <<'TABLE'
index.htm
/MAP:book.map /OUT:book.ipf
/MAP:folder.map /OUT:book.ipf
/MAP:/dev/zero /OUT:book.ipf
/MAP:/dev/full /OUT:book.ipf
TABLE
# Every run's exit status is in the console above.
exit 0
