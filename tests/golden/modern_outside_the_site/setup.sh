# A page and a picture that are FIFOs.
mkfifo fifo.htm fifo.gif
