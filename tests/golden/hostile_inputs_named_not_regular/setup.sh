# A start page and a topic map that are FIFOs, and a directory named like a map.
mkfifo index.htm book.map
mkdir folder.map
