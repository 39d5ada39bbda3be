# Runs quillon with a minute to finish: a FIFO or a device it read would keep it
# waiting or reading for ever.
timeout 60 "$@"
