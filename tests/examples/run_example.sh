#!/bin/sh
# Runs an example headless with KEYS (printf's form) as its standard input, from an empty
# folder of its own; it must end with status 0 and print EXPECTED (a shell pattern).
#   run_example.sh PROGRAM KEYS EXPECTED
set -u
folder=$(mktemp -d "${TMPDIR:-/tmp}/brix-example-XXXXXX")
chmod 755 "$folder"
trap 'rm -rf "$folder"' EXIT
cd "$folder"
out=$(printf "$2" | "$1" 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || { echo "$1 ended with status $status" >&2; exit 1; }
case $out in
  $3) exit 0 ;;
esac
echo "$1 printed '$out'" >&2
exit 1
