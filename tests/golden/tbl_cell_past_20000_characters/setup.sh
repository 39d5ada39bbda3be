# A one-cell table past 20,000 characters, where cells used to be cut: 199 lines of
# 99 x, then 95 x (19,995 characters counted), then "a:b.cde", whose colon and full
# stop are written as IPF symbols. Every character is kept.
line=$(printf 'x%.0s' $(seq 99))
{
    printf '<TABLE><TR><TD>'
    for _ in $(seq 199); do printf '%s\n' "$line"; done
    printf '%s' "${line:0:95}"
    printf 'a:b.cde</TABLE>\n'
} > index.htm
