# 100,000 nested lists with /MODERN: 50,000 definition lists, each with a term that
# holds an unordered list, an item at the deepest level, and closing tags of the
# definition lists for the inner half only.
{
    for _ in $(seq 50000); do printf '<DL><DT>t<UL><LI>'; done
    printf 'deep\n'
    for _ in $(seq 25000); do printf '</DL>'; done
    printf 'end\n'
} > index.htm
