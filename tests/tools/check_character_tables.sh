#!/usr/bin/env bash
# Regenerates the character tables with scripts/generate-character-tables and
# compares them with the committed src/characters/character_tables.cpp, printing a
# diff on mismatch. The tables follow the Unicode data of the Python that runs the
# generator, so when its Unicode version differs from the one the committed file
# records, or there is no python3, the check is skipped (exit status 77). The line
# naming the Python version is left out of the comparison, so another Python with
# the same Unicode data is held to the same tables.
#
# Usage: check_character_tables.sh <repository root>
set -uo pipefail

top=${1:?usage: check_character_tables.sh <repository root>}
generator=$top/scripts/generate-character-tables
committed=$top/src/characters/character_tables.cpp
unicode_line='// Unicode version of the data: '
python_line='// Python version that generated it: '

if ! python=$(command -v python3); then
    echo "skipped: no python3 to run the generator"
    exit 77
fi

recorded=$(sed -n "s|^$unicode_line||p" "$committed" | head -n 1)
if [ -z "$recorded" ]; then
    echo "FAIL: $committed records no Unicode version (no '$unicode_line' line)"
    exit 1
fi
here=$("$python" -c 'import unicodedata; print(unicodedata.unidata_version)')
status=$?
if [ $status -eq 127 ]; then
    # A launcher (a version manager's shim) that finds no python3 behind it.
    echo "skipped: $python finds no python3 to run the generator"
    exit 77
elif [ $status -ne 0 ]; then
    echo "FAIL: $python cannot report its Unicode version"
    exit 1
fi
if [ "$here" != "$recorded" ]; then
    echo "skipped: the committed tables record Unicode $recorded, $python carries Unicode $here"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$python" "$generator" > "$work/generated.cpp" 2> "$work/generator.err"; then
    echo "FAIL: the generator stopped"
    cat "$work/generator.err"
    exit 1
fi

recorded_python=$(sed -n "s|^$python_line||p" "$committed" | head -n 1)
if [ -z "$recorded_python" ]; then
    echo "FAIL: $committed records no Python version (no '$python_line' line)"
    exit 1
fi
here_python=$(sed -n "s|^$python_line||p" "$work/generated.cpp")
echo "Unicode $here; Python $here_python here, $recorded_python in the committed file"

sed "\\|^$python_line|d" "$committed" > "$work/committed.cpp"
sed "\\|^$python_line|d" "$work/generated.cpp" > "$work/regenerated.cpp"
if ! diff -u --label committed "$work/committed.cpp" --label regenerated "$work/regenerated.cpp"; then
    echo "FAIL: $committed differs from a fresh run of the generator"
    exit 1
fi
echo "the committed character tables match the generator"
