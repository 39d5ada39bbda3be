# Runs quillon with its standard output a pipe, and its temporary directory one of
# its own: the pipe, which cannot be replaced, receives the finished book at the end
# (before the console's lines, which are written when the run ends), and the book
# written meanwhile in the temporary directory is gone afterwards.
set -o pipefail
mkdir "$PWD.tmp"
TMPDIR=$PWD.tmp "$@" | cat
status=$?
[ -z "$(ls -A "$PWD.tmp")" ] || echo "left in the temporary directory: $(ls -A "$PWD.tmp")"
exit "$status"
