# A small page for the first and the last run, and a page of 60 MB for the run that
# is killed while it writes its book.
printf 'The first version of the page.\n' > index.htm
yes 'Some words on a line of their own' | head -n 1800000 > large.htm
