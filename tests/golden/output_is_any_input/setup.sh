# out.ipf leads to the linked page b.htm.
ln -s b.htm out.ipf
