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
echo "== one classic month against cal(1)"
bash scripts/bench-month.sh
echo "== zarimek-cal: the calendars to print"
bash scripts/bench-print.sh
# The window program under X (its own Xvfb): start to first frame, memory.
if [[ -x build/zarimek ]] && command -v Xvfb >/dev/null; then
    echo "== scripts/bench-x11.sh"
    bash scripts/bench-x11.sh build/zarimek
fi
# The web page in headless chromium: first paint, month change.
if command -v node >/dev/null && command -v em++ >/dev/null; then
    echo "== the web page (scripts/bench-web.sh)"
    bash scripts/bench-web.sh
fi
