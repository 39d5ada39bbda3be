# Runs quillon, then lifts the immutable attribute so the run directory can go.
"$@"
status=$?
chattr -i index.ipf
exit "$status"
