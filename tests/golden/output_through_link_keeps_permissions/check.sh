# The book went through the link to its target, which kept its permissions; the
# link stays, and no temporary book is left beside either.
[ "$(readlink out.ipf)" = books/book.ipf ] || { echo "out.ipf is no longer the link"; exit 1; }
[ "$(stat -c %a books/book.ipf)" = 640 ] || { echo "permissions $(stat -c %a books/book.ipf)"; exit 1; }
[ "$(ls -A books)" = book.ipf ] || { echo "books/: $(ls -A books)"; exit 1; }
[ "$(ls -A)" = "$(printf 'books\nindex.htm\nout.ipf')" ] || { echo "left: $(ls -A)"; exit 1; }
