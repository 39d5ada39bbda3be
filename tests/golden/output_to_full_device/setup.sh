# The output is a link to a device that refuses every write.
ln -s /dev/full out.ipf
