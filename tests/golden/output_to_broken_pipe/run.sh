# Runs quillon with its standard output a pipe whose reader is gone before the run
# starts, its temporary directory one of its own, and a minute to finish. Writing the
# book into the pipe fails (the console's lines are lost with it): the run ends with
# exit status 255, never waits for a reader, and leaves no temporary book behind.
mkdir "$PWD.tmp"
TMPDIR=$PWD.tmp python3 -c '
import os, subprocess, sys
reader, writer = os.pipe()
os.close(reader)
try:
    run = subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=writer, timeout=60)
    print("exit status", run.returncode)
except subprocess.TimeoutExpired:
    print("still running after a minute")
' "$@"
[ -z "$(ls -A "$PWD.tmp")" ] || echo "left in the temporary directory: $(ls -A "$PWD.tmp")"
