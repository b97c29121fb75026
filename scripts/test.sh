#!/usr/bin/env bash
# Runs every test: the normal build, and at the same time the same suite
# under ASan + UBSan (its report follows the first one's).  The two suites'
# longest tests are single-threaded, so side by side they take barely longer
# than one.  The tests that start an X server of their own (label xvfb) run
# after both, one at a time: side by side, two servers starting at once can
# end up on one display, and a busy machine slows their windows.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
status=0
asan_log="" asan_pid=""
if [[ -d build-asan ]]; then
    asan_log=$(mktemp)
    trap 'rm -f "$asan_log"' EXIT
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE xvfb >"$asan_log" 2>&1 &
    asan_pid=$!
fi
echo "== tests (build/)"
ctest --test-dir build --output-on-failure -j "$jobs" -LE xvfb || status=1
if [[ -n $asan_pid ]]; then
    asan_status=0
    wait "$asan_pid" || asan_status=1
    echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)"
    cat "$asan_log"
    ((asan_status == 0)) || status=1
fi
for dir in build build-asan; do
    [[ -d $dir ]] || continue
    echo "== tests with an X server of their own ($dir/, one at a time)"
    ctest --test-dir "$dir" --output-on-failure -j 1 -L xvfb || status=1
done
if command -v clang++ >/dev/null; then
    echo "== fuzzers: 20 s each from the committed seed corpus (build-fuzz/)"
    bash scripts/fuzz.sh --test || status=1
fi
exit $status
