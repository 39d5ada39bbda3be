# Runs quillon with a minute to finish: a FIFO it read would keep it waiting for ever.
timeout 60 "$@"
