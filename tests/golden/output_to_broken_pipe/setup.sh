# The output is a link to the standard output, which run.sh makes a pipe with no
# reader; the page's book (400 KB) is larger than a pipe holds.
ln -s /dev/stdout out.ipf
yes 'Some words on a line of their own' | head -n 12000 > index.htm
