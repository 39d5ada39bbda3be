# 100,000 nested lists, unordered and ordered in turn, an item at the deepest level,
# and closing tags for the inner half only.
{
    for _ in $(seq 50000); do printf '<UL><OL>'; done
    printf '<LI>deep\n'
    for _ in $(seq 25000); do printf '</OL></UL>'; done
    printf 'end\n'
} > index.htm
