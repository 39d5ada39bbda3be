# An image the kit cannot read leaves no bitmap behind, in any letter case.
[ "$(ls)" = "$(printf 'broken.ppm\nindex.htm\nindex.ipf\nnoext\nphoto.xyz')" ] || { echo "files:"; ls; exit 1; }
