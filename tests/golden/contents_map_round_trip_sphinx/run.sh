# Writes the start page's contents as a topic map first (its console kept in
# makemap.out), then builds the book from that map with the case's command.
"$1" contents.html /MAKEMAP:book.map /MODERN > makemap.out || exit 1
"$@"
