#!/usr/bin/env bash
# screens_test.sh SOURCE BUILD: the README's screenshots, drawn again by
# scripts/screens.sh with BUILD/zarimek, must be byte for byte the ones in
# SOURCE/docs/screens/, and every script there must have its picture: what
# the README shows is what the program draws.
set -euo pipefail
src=$1
build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$src/scripts/screens.sh" "$build" "$out" >/dev/null
status=0
for script in "$src"/docs/screens/*.txt; do
    name=$(basename "$script" .txt)
    if [[ ! -f $src/docs/screens/$name.png ]]; then
        echo "FAIL: docs/screens/$name.txt has no docs/screens/$name.png"
        status=1
    elif ! cmp -s "$src/docs/screens/$name.png" "$out/$name.png"; then
        echo "FAIL: docs/screens/$name.png is not what docs/screens/$name.txt draws now" \
            "(scripts/screens.sh remakes it)"
        status=1
    else
        echo "ok   docs/screens/$name.png"
    fi
done
exit $status
