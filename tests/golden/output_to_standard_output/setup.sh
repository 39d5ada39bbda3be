# The output is a link to the standard output, which run.sh makes a pipe.
ln -s /dev/stdout out.ipf
