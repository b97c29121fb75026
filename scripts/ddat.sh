#!/usr/bin/env bash
# Regenerates the new-moon table data/d.dat and the current rules' table
# current/terms_table.cpp with the generator (tools/mkddat), and shows the
# events closest to a JST midnight.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target mkddat -j "$(nproc)"
build/mkddat -o data/d.dat
echo "ddat: wrote data/d.dat ($(wc -c <data/d.dat) bytes)"
build/mkddat --risky 10
build/mkddat --current -o current/terms_table.cpp
echo "ddat: wrote current/terms_table.cpp ($(wc -c <current/terms_table.cpp) bytes)"
build/mkddat --current --risky-minutes 10
git diff --stat -- data/d.dat current/terms_table.cpp || true
