#!/usr/bin/env bash
# `make test`: builds and runs every test, saying first what it will do.
#   scripts/test.sh           the whole suite (make test)
#   scripts/test.sh --quick   the plain build's tests alone (make check,
#                             make test QUICK=1): a quick first try
# The whole suite: build/ (GCC), build-asan/ (clang, ASan + UBSan) and the
# web page build-web/ are built (scripts/setup.sh), build/'s and build-asan/'s tests run side by side (the two suites'
# longest tests are single-threaded, so together they take barely longer
# than one), then the tests that start an X server of their own (label
# xvfb), one at a time: side by side, two servers starting at once can end
# up on one display, and a busy machine slows their windows.  Then the
# fuzzers, 20 s each (build-fuzz/).  The output of each stage goes to a log
# in its build folder (build/test.log, build-asan/test.log,
# build/test-x.log, build-fuzz/fuzz-test.log; the builds' setup.log); the
# terminal gets one line a stage, the failed tests' names with the log to
# read, and the last line, the verdict: what ran and how much of it passed.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
case ${1:-} in
--quick) quick=1 ;;
"") ;;
*) echo "test.sh: unknown option '$1'" >&2; exit 2 ;;
esac
jobs=$(nproc)
status=0
parts=()
if ((quick)); then
    echo "make check: builds build/ (GCC) and runs its tests, without the X server;" \
        "about a minute. The whole suite: make test"
    bash scripts/setup.sh
else
    echo "make test: builds build/ (GCC), build-asan/ (clang with the sanitizers) and" \
        "the web page (build-web/), runs both suites, then the X server tests, then four" \
        "fuzzers for 20 s each (build-fuzz/): about 3 minutes and 700 MB on a first run." \
        "For a quick first try: make check"
    bash scripts/setup.sh --asan --web
fi

# tally WHAT LOG: WHAT's share of the verdict from the summary line ctest
# ends with ("99% tests passed, 1 tests failed out of 160"); says the
# stage's line, and the names of the tests that failed.
tally() {
    local line failed total
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$2" | tail -n 1 || true)
    if [[ -z $line ]]; then
        parts+=("$1 gave no result")
        echo "test: $1: no result (log: $2)"
        return
    fi
    total=${line##* }
    failed=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    parts+=("$1 $((total - failed)) of $total")
    if ((failed == 0)); then
        echo "test: $1: $total of $total passed (log: $2)"
    else
        # What the failed tests printed (the log without the lines of those
        # that passed), then their names.
        echo "test: $1: $failed of $total FAILED (log: $2):"
        grep -vE '^ *([0-9]+/[0-9]+ )?Test +#[0-9]+: .* Passed|^ *Start +[0-9]+: |^Test project |^Internal ctest|^$' \
            "$2" || true
    fi
}
# suite DIR LOG CTEST-ARGS...: runs DIR's tests, their output into LOG.
suite() {
    local dir=$1 log=$2
    shift 2
    ctest --test-dir "$dir" --output-on-failure "$@" >"$log" 2>&1
}

asan_pid=""
if ((!quick)) && [[ -d build-asan ]]; then
    suite build-asan build-asan/test.log -j "$jobs" -LE xvfb &
    asan_pid=$!
fi
echo "test: running the tests of build/${asan_pid:+ (and of build-asan/ beside them)}"
suite build build/test.log -j "$jobs" -LE xvfb || status=1
tally "build/" build/test.log
if [[ -n $asan_pid ]]; then
    wait "$asan_pid" || status=1
    tally "build-asan/ (sanitizers)" build-asan/test.log
fi
if ((quick)); then
    verdict=$( ((status == 0)) && echo "all passed" || echo "FAILED")
    echo "make check: $verdict: ${parts[*]}"
    exit $status
fi
for dir in build build-asan; do
    [[ -d $dir ]] || continue
    echo "test: the tests with an X server of their own ($dir/, one at a time)"
    suite "$dir" "$dir/test-x.log" -j 1 -L xvfb || status=1
    tally "X server $dir/" "$dir/test-x.log"
done
if command -v clang++ >/dev/null; then
    echo "test: the fuzzers, 20 s each from the committed seed corpus (build-fuzz/)"
    log=build-fuzz/fuzz-test.log
    fuzz_status=0
    # fuzz.sh configures build-fuzz/ afresh on a first run (removing it), so
    # the log is written outside and moved in afterwards.
    fuzz_log=$(mktemp)
    bash scripts/fuzz.sh --test >"$fuzz_log" 2>&1 || fuzz_status=1
    mkdir -p build-fuzz
    mv -f "$fuzz_log" "$log"
    # One line a fuzzer that ran: "fuzz: fuzz-ddat: 20 s, ..." or "...: FAILED ...".
    ran=$(grep -cE '^fuzz: fuzz-[a-z]+: ' "$log" || true)
    failed=$(grep -cE '^fuzz: fuzz-[a-z]+: FAILED' "$log" || true)
    ((ran > 0)) || fuzz_status=1
    ((fuzz_status == 0)) || status=1
    if ((fuzz_status != 0 && failed == 0)); then
        parts+=("fuzzers failed ($ran ran)")
        echo "test: fuzzers: failed, $ran ran (log: $log)"
    else
        parts+=("fuzzers $((ran - failed)) of $ran (20 s each)")
        echo "test: fuzzers: $((ran - failed)) of $ran passed (log: $log)"
        grep -E '^fuzz: fuzz-[a-z]+: FAILED' "$log" || true
    fi
fi
verdict=$( ((status == 0)) && echo "all passed" || echo "FAILED")
echo "make test: $verdict: $(IFS=';'; echo "${parts[*]}" | sed 's/;/, /g')"
exit $status
