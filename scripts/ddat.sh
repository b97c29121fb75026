#!/usr/bin/env bash
# Regenerates the new-moon table data/d.dat with the generator (tools/mkddat)
# and shows the new moons closest to a JST midnight.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target mkddat -j "$(nproc)"
build/mkddat -o data/d.dat
echo "ddat: wrote data/d.dat ($(wc -c <data/d.dat) bytes)"
build/mkddat --risky 10
git diff --stat -- data/d.dat || true
