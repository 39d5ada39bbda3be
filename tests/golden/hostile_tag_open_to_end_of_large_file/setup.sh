# A bold text, then a tag that never ends: 21 MB of attributes on 600,000 lines up
# to the end of the file.
{ printf '<B>before <FOO\n'; yes ' attribute="a value" other=b c=d e' | head -n 600000; } > index.htm
