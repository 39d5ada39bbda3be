# A one-cell table whose cell fills up: 199 lines of 99 x, then 95 x (19,995
# characters counted), then "a:b.cde". The colon and the full stop come as IPF
# symbols too long for what is left and are refused, as is the final "e".
line=$(printf 'x%.0s' $(seq 99))
{
    printf '<TABLE><TR><TD>'
    for _ in $(seq 199); do printf '%s\n' "$line"; done
    printf '%s' "${line:0:95}"
    printf 'a:b.cde</TABLE>\n'
} > index.htm
