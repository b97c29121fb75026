#!/usr/bin/env bash
# Runs every test: the normal build, then the same suite under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
status=0
echo "== tests (build/)"
ctest --test-dir build --output-on-failure -j "$jobs" || status=1
if [[ -d build-asan ]]; then
    echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)"
    ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1
fi
if command -v clang++ >/dev/null; then
    echo "== fuzzers: 20 s each from the committed seed corpus (build-fuzz/)"
    bash scripts/fuzz.sh --test || status=1
fi
exit $status
