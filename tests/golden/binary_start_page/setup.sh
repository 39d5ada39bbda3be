# A binary start page: every byte value from 0x01 to 0xFF in order, four times,
# then a NUL, which ends the scan, and text that is never read.
for ((i = 1; i < 256; i++)); do printf '%b' "\\0$(printf '%o' "$i")"; done > one-of-each
cat one-of-each one-of-each one-of-each one-of-each > index.htm
printf '\0never read\n' >> index.htm
rm one-of-each
