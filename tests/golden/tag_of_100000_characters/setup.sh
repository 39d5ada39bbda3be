# A start page holding one tag of 100,000 characters between two words.
{ printf 'before<FOO '; head -c 99996 /dev/zero | tr '\0' 'x'; printf '>after\n'; } > index.htm
