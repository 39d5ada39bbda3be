# The version printed is the one the project declares.
version=$(sed -n 's/^project(quillon VERSION \([0-9.]*\).*/\1/p' "$QUILLON_CASE_DIR/../../../CMakeLists.txt")
[ -n "$version" ] || { echo "no project version found"; exit 1; }
printf 'quillon %s\n' "$version" | cmp -s - "$QUILLON_CONSOLE" || { echo "expected: quillon $version"; cat "$QUILLON_CONSOLE"; exit 1; }
