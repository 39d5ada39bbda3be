# The output is a link to a device that refuses every write, and the page is large
# enough that writes fail while it is still being scanned (4 MB of short lines).
ln -s /dev/full out.ipf
yes 'Some words on a line of their own' | head -n 120000 > index.htm
