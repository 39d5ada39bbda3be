#!/usr/bin/env bash
# Runs one golden case: copies its site into a fresh directory, runs quillon there
# with the case's arguments, and compares the console output, the exit status and
# the IPF file with what the case expects.
#
# A case folder holds:
#   args             one argument per line (no file: no arguments)
#   site/            the input files, copied into the run directory
#   setup.sh         optional; run in the run directory before quillon
#   expected.out     the console output; @RUN@ stands for the run directory and
#                    @RUNUPPER@ for it in upper case (in expected.ipf too)
#   expected.status  the exit status (no file: 0)
#   output           the output file's name, relative to the run directory
#   expected.ipf     the expected output file (with `output`)
#   absent           optional; names, one a line, that must not exist afterwards
#   check.sh         optional; run in the run directory after quillon, for what the
#                    files above cannot say (big outputs, inputs left untouched). It
#                    gets QUILLON_CASE_DIR (the case folder), QUILLON_CONSOLE (a file
#                    holding the console output, placeholders applied) and
#                    QUILLON_STATUS (the exit status); a non-zero exit fails the case.
#   run.sh           optional; runs quillon in a setting of its own (a private mount
#                    namespace, a file changed while quillon runs): it is given the
#                    command as its arguments, runs it once and exits with its status
#   memory-limit     optional; the address space quillon may use, in KiB (not
#                    applied when QUILLON_GOLDEN_SANITIZED is set: the sanitizers
#                    reserve far more address space than they use)
#   plain-only       optional; the case is not registered in a sanitizer build
# setup.sh or run.sh exits with 77 when the case cannot be set up on this machine
# (no mount namespace, for instance); the case is then skipped with their message.
set -u
quillon=$1
case_dir=$2
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/quillon-golden-XXXXXX")
trap 'chmod -R u+w "$run_dir" 2>/dev/null; rm -rf "$run_dir" "$run_dir".*' EXIT

[ -d "$case_dir/site" ] && cp -a "$case_dir/site/." "$run_dir/"
cd "$run_dir" || exit 1
if [ -f "$case_dir/setup.sh" ]; then
    bash "$case_dir/setup.sh"
    setup_status=$?
    [ "$setup_status" = 77 ] && exit 77
    [ "$setup_status" = 0 ] || { echo "setup.sh failed"; exit 1; }
fi

args=()
if [ -f "$case_dir/args" ]; then
    while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < "$case_dir/args"
fi

command=("$quillon" "${args[@]}")
[ -f "$case_dir/run.sh" ] && command=(bash "$case_dir/run.sh" "${command[@]}")
memory_limit=
if [ -f "$case_dir/memory-limit" ] && [ -z "${QUILLON_GOLDEN_SANITIZED:-}" ]; then
    memory_limit=$(cat "$case_dir/memory-limit")
fi
(if [ -n "$memory_limit" ]; then ulimit -v "$memory_limit" || exit 1; fi
 exec "${command[@]}") > "$run_dir.stdout" < /dev/null
status=$?
if [ -f "$case_dir/run.sh" ] && [ "$status" = 77 ]; then
    cat "$run_dir.stdout"
    exit 77
fi
failed=0

expected_status=0
[ -f "$case_dir/expected.status" ] && expected_status=$(cat "$case_dir/expected.status")
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    failed=1
fi

# The run directory's absolute path appears in messages; compare it as @RUN@.
real_run_dir=$(pwd -P)
upper_run_dir=$(printf '%s' "$real_run_dir" | tr '[:lower:]' '[:upper:]')
placeholders=(-e "s|$upper_run_dir|@RUNUPPER@|g" -e "s|$real_run_dir|@RUN@|g" -e "s|$run_dir|@RUN@|g")
LC_ALL=C sed "${placeholders[@]}" "$run_dir.stdout" > "$run_dir.console"
rm -f "$run_dir.stdout"
if [ -f "$case_dir/expected.out" ]; then
    if ! cmp -s "$case_dir/expected.out" "$run_dir.console"; then
        echo "console output differs:"
        diff -u --label expected.out --label actual "$case_dir/expected.out" "$run_dir.console" | cat -A | head -100
        failed=1
    fi
fi

if [ -f "$case_dir/expected.ipf" ]; then
    output=$(cat "$case_dir/output")
    if [ ! -f "$output" ]; then
        echo "no output file $output"
        failed=1
    else
        LC_ALL=C sed "${placeholders[@]}" "$output" > "$run_dir.ipf"
        if ! cmp -s "$case_dir/expected.ipf" "$run_dir.ipf"; then
            echo "IPF file differs:"
            diff -u --label expected.ipf --label actual "$case_dir/expected.ipf" "$run_dir.ipf" | cat -A | head -200
            failed=1
        fi
        rm -f "$run_dir.ipf"
    fi
fi

if [ -f "$case_dir/check.sh" ]; then
    if ! QUILLON_CASE_DIR=$case_dir QUILLON_CONSOLE=$run_dir.console QUILLON_STATUS=$status \
            bash "$case_dir/check.sh"; then
        echo "check.sh failed"
        failed=1
    fi
fi
rm -f "$run_dir.console"

if [ -f "$case_dir/absent" ]; then
    while IFS= read -r name || [ -n "$name" ]; do
        if [ -n "$name" ] && [ -e "$name" ]; then
            echo "$name exists but should not"
            failed=1
        fi
    done < "$case_dir/absent"
fi

exit $failed
