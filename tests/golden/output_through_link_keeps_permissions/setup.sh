# out.ipf is a link to an earlier run's book in books/, readable by its owner and
# group only.
mkdir books
printf 'The previous book\n' > books/book.ipf
chmod 640 books/book.ipf
ln -s books/book.ipf out.ipf
