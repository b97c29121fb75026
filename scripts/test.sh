#!/usr/bin/env bash
# Runs every test: the normal build, and at the same time the same suite
# under ASan + UBSan (its report follows the first one's).  The two suites'
# longest tests are single-threaded, so side by side they take barely longer
# than one.  The tests that start an X server of their own (label xvfb) run
# after both, one at a time: side by side, two servers starting at once can
# end up on one display, and a busy machine slows their windows.  The last
# line is the verdict: what ran and how much of it passed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
status=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
parts=()
# tally WHAT LOG: WHAT's share of the verdict from the summary line ctest
# ends with ("99% tests passed, 1 tests failed out of 160").
tally() {
    local line failed total
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$2" | tail -n 1 || true)
    if [[ -z $line ]]; then
        parts+=("$1 gave no result")
        return
    fi
    total=${line##* }
    failed=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    parts+=("$1 $((total - failed)) of $total")
}
asan_pid=""
if [[ -d build-asan ]]; then
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE xvfb >"$logs/asan" 2>&1 &
    asan_pid=$!
fi
echo "== tests (build/)"
ctest --test-dir build --output-on-failure -j "$jobs" -LE xvfb 2>&1 | tee "$logs/build" || status=1
tally "build/" "$logs/build"
if [[ -n $asan_pid ]]; then
    asan_status=0
    wait "$asan_pid" || asan_status=1
    echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)"
    cat "$logs/asan"
    ((asan_status == 0)) || status=1
    tally "build-asan/ (sanitizers)" "$logs/asan"
fi
for dir in build build-asan; do
    [[ -d $dir ]] || continue
    echo "== tests with an X server of their own ($dir/, one at a time)"
    ctest --test-dir "$dir" --output-on-failure -j 1 -L xvfb 2>&1 | tee "$logs/x-$dir" || status=1
    tally "X server $dir/" "$logs/x-$dir"
done
if command -v clang++ >/dev/null; then
    echo "== fuzzers: 20 s each from the committed seed corpus (build-fuzz/)"
    fuzz_status=0
    bash scripts/fuzz.sh --test 2>&1 | tee "$logs/fuzz" || fuzz_status=1
    ((fuzz_status == 0)) || status=1
    # One line a fuzzer that ran: "fuzz: fuzz-ddat: 20 s, ..." or "...: FAILED ...".
    ran=$(grep -cE '^fuzz: fuzz-[a-z]+: ' "$logs/fuzz" || true)
    failed=$(grep -cE '^fuzz: fuzz-[a-z]+: FAILED' "$logs/fuzz" || true)
    if ((fuzz_status != 0 && failed == 0)); then
        parts+=("fuzzers failed ($ran ran)")
    else
        parts+=("fuzzers $((ran - failed)) of $ran (20 s each)")
    fi
fi
verdict=$( ((status == 0)) && echo "all passed" || echo "FAILED")
echo "make test: $verdict: $(IFS=';'; echo "${parts[*]}" | sed 's/;/, /g')"
exit $status
