#!/usr/bin/env bash
# Runs every benchmark program of build/bench/ and prints its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
found=0
for b in build/bench-*; do
    [[ -x $b ]] || continue
    found=1
    echo "== $b"
    "$b" "$@"
done
((found)) || echo "bench: no benchmark programs in build/"
echo "== zarimek-cal as a whole process"
bash scripts/bench-cal.sh
