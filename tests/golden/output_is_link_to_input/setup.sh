ln -s index.htm out.ipf
