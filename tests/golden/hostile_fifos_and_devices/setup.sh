# Pages and pictures that are not regular files: FIFOs, a socket, a directory.
mkfifo fifo.htm picture.gif other.BMP
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' socket.htm
mkdir folder.htm
