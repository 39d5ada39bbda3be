# The start page is converted once, under its first entry's name and level; the
# later entries for it are skipped in silence and every missing page is reported.
# 666,667 entries in 256 MiB.
{
    printf 'INDEX.HTM\n----------------------------FILE FROM MAP-------[INDEX.HTM]\n'
    awk 'BEGIN { for (i = 3; i < 1000000; i += 3) printf "Cannot open input file from mapping [M%d.HTM]\n", i }'
} | cmp - "$QUILLON_CONSOLE"
