# Runs quillon once for each line of the table below, each naming as its output a
# file the run reads or relies on: the linked page (under two spellings and through a
# link), the image (read while its bitmap is made, then only named once the bitmap
# exists), the existing bitmap, the bitmap the run makes, and a page the map names
# (after the map's first page, so it is known only once it is read). Each run is
# refused at its end and leaves every file as it was: after each one the site's files
# are compared with the case's copies, the bitmap the run made is checked, and no
# file is left beside them (a temporary book's name begins with a dot).
quillon=$1
case_dir=$(dirname "$0")
site=$case_dir/site
while read -r arguments; do
    printf '== %s\n' "$arguments"
    rm -f new.BMP
    # shellcheck disable=SC2086 # the table's arguments are one word each
    "$quillon" $arguments
    printf 'exit status %s\n' "$?"
    for file in "$site"/*; do
        cmp -s "$file" "$(basename "$file")" || printf 'changed: %s\n' "$(basename "$file")"
    done
    [ "$(readlink out.ipf)" = b.htm ] || echo "out.ipf is no longer the link"
    python3 "$case_dir/../../tools/check_bitmap.py" new.BMP 24 102030 > /dev/null || echo "new.BMP is not the bitmap made"
    left=$(ls -A | grep '^\.')
    [ -z "$left" ] || printf 'left: %s\n' "$left"
done <<'TABLE'
index.htm /OUT:p.gif
index.htm /OUT:b.htm
index.htm /OUT:./B.HTM
index.htm /OUT:out.ipf
index.htm /OUT:P.GIF
index.htm /OUT:old.BMP
index.htm /OUT:new.BMP
/MAP:book.map /OUT:c.htm
TABLE
# Every run's exit status is in the console above.
exit 0
