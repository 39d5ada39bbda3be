# A 300 x 300 pixmap of 270,000 bytes: its bitmap is larger than the 64 KiB a file
# may grow to in run.sh's first run.
{ printf 'P6\n300 300\n255\n'; head -c 270000 /dev/zero | tr '\0' '\200'; } > pic.ppm
