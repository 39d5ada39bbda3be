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
#   expected.ipfc    optional; the diagnostics the IPF compiler gives for the IPF
#                    file, one a line in the form "LINE: Warning NNN" or
#                    "LINE: Fatal Error NN" (no file: none at all)
#   no-compile       optional; one line saying why the IPF file is not compiled
#                    (an output too large for the compiler)
#
# The compile check: when QUILLON_IPFC names the IPF compiler and the run exited
# with status 0, the IPF file it made (the one `output` names, else the one file
# ending in .ipf that the run created) is compiled in the run directory, where its
# artwork names lead, and the compiler's diagnostics are compared with
# expected.ipfc. The file name, the column and the message text are dropped; the
# line stays, as expected.ipf fixes every line anyway. Lines of any other form are
# kept as they are, and an exit status the diagnostics do not explain (0 with no
# fatal error, 1 with one) is added as "exit status N". Without a compiler the
# check is skipped with a note and the case is judged on the rest.
# QUILLON_GOLDEN_RECORD_IPFC=1 writes the compiler's diagnostics to expected.ipfc
# (removing it when there are none) instead of comparing them.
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

# The IPF files present before the run, to find the one it makes.
list_ipf_files() { find . \( -type f -o -type l \) -iname '*.ipf' -print | LC_ALL=C sort; }
list_ipf_files > "$run_dir.ipf-before"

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

# The compile check (see the header).
ipf_file=
if [ -f "$case_dir/output" ]; then
    ipf_file=$(cat "$case_dir/output")
else
    made=$(list_ipf_files | LC_ALL=C comm -13 "$run_dir.ipf-before" -)
    case $(printf '%s' "$made" | grep -c .) in
        0) ;;
        1) ipf_file=$made ;;
        *) echo "the run made several IPF files; name the one to compile in \`output\`:"
           printf '%s\n' "$made"
           failed=1 ;;
    esac
fi
rm -f "$run_dir.ipf-before"
# Compiles $ipf_file with $QUILLON_IPFC and checks (or records) its diagnostics.
# The diagnostics come on standard output; what the compiler says when it breaks
# down comes on standard error and is added after them. More than max_diagnostics
# lines end the compile: a case that big is marked no-compile instead.
compile_check() {
    local ipfc=$1 max_diagnostics=10000 ipfc_status fatal expected_ipfc
    # The compiler loops for ever on some books (an unclosed :lines.): a compile that
    # takes more than five minutes is stopped, and its status (124) fails the check.
    WIPFC=$(dirname "$ipfc")/helper timeout 300 "$ipfc" -q -i "$ipf_file" -o "$run_dir.inf" 2> "$run_dir.ipfc-err" < /dev/null \
        | head -n $((max_diagnostics + 1)) > "$run_dir.ipfc-raw"
    ipfc_status=${PIPESTATUS[0]}
    if [ "$(wc -l < "$run_dir.ipfc-raw")" -gt "$max_diagnostics" ]; then
        echo "the IPF compiler gave more than $max_diagnostics diagnostics; mark the case no-compile"
        return 1
    fi
    # <file:LINE:COL> Warning NNN: text  becomes  LINE: Warning NNN
    LC_ALL=C sed -E 's/^<[^>]*:([0-9]+):[0-9]+> (Warning [0-9]+|Fatal Error [0-9]+|Error [0-9]+):.*$/\1: \2/' \
        "$run_dir.ipfc-raw" > "$run_dir.ipfc"
    cat "$run_dir.ipfc-err" >> "$run_dir.ipfc"
    fatal=0
    grep -q '^[0-9]*: Fatal Error ' "$run_dir.ipfc" && fatal=1
    [ "$ipfc_status" = "$fatal" ] || echo "exit status $ipfc_status" >> "$run_dir.ipfc"
    if [ "${QUILLON_GOLDEN_RECORD_IPFC:-}" = 1 ]; then
        if [ -s "$run_dir.ipfc" ]; then
            cp "$run_dir.ipfc" "$case_dir/expected.ipfc"
        else
            rm -f "$case_dir/expected.ipfc"
        fi
        return 0
    fi
    expected_ipfc=/dev/null
    [ -f "$case_dir/expected.ipfc" ] && expected_ipfc=$case_dir/expected.ipfc
    if ! cmp -s "$expected_ipfc" "$run_dir.ipfc"; then
        echo "IPF compiler diagnostics differ:"
        diff -u --label expected.ipfc --label actual "$expected_ipfc" "$run_dir.ipfc" | head -100
        echo "the compiler said:"
        cat "$run_dir.ipfc-raw" "$run_dir.ipfc-err" | head -50
        return 1
    fi
}
if [ -n "$ipf_file" ] && [ "$status" = 0 ] && [ -f "$ipf_file" ] && [ ! -f "$case_dir/no-compile" ]; then
    if [ -z "${QUILLON_IPFC:-}" ] || [ ! -x "$QUILLON_IPFC" ]; then
        echo "compile check skipped: no IPF compiler"
    else
        compile_check "$QUILLON_IPFC" || failed=1
    fi
fi

exit $failed
