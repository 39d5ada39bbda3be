# A start page of 52 MB on one line: 4,767,000 times "a[b]&amp;c ", no line end.
yes 'a[b]&amp;c ' | head -n 4767000 | tr -d '\n' > index.htm
