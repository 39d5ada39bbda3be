# 50,000 anchors on one page, all named the same, one a line.
for ((i = 0; i < 50000; i++)); do printf '<A NAME="same">%d</A>\n' "$i"; done > index.htm
