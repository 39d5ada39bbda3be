# Runs quillon once for each line of the table below: a /SITE: that names a missing
# directory or a file refuses the command line, and no book is made.
quillon=$1
while read -r arguments; do
    printf '== %s\n' "$arguments"
    # shellcheck disable=SC2086 # the table's arguments are one word each
    "$quillon" $arguments
    printf 'exit status %s\n' "$?"
done <<'TABLE'
index.htm /SITE:missing
index.htm /SITE:index.htm
TABLE
# Every run's exit status is in the console above.
exit 0
