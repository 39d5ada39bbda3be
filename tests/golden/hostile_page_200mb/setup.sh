# A start page of 201 MB: 6,100,000 lines of 33 bytes, each a style, an entity and
# two reserved characters.
yes 'Words and <B>bold</B> &amp; [x]' | head -n 6100000 > index.htm
