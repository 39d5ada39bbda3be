# An earlier run's book, made immutable: root ignores permission bits, and the
# immutable attribute also refuses a rename over the file.
touch probe
if ! chattr +i probe 2>/dev/null; then
    echo "skipped: the immutable attribute cannot be set here"
    exit 77
fi
chattr -i probe && rm probe
printf 'The first words of the page.\n' > index.htm
printf 'The previous book\n' > index.ipf
chattr +i index.ipf
