#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (clang; the code under test is
# instrumented with them) and runs each from its committed seed corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   default 180 s, every target
#   scripts/fuzz.sh --test                  what `make test` runs: 20 s each
# Targets: ddat image zrc script.  They run side by side; each prints its
# runs and coverage.  New inputs collect in build-fuzz/tests/fuzz/work/<t>/
# corpus; a crash's input lands in build-fuzz/tests/fuzz/work/<t>/crash-*,
# to be fixed and then added to tests/fuzz/corpus/<t>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=180
fresh=0
if [[ ${1:-} == --test ]]; then
    seconds=20
    fresh=1
    shift
elif [[ ${1:-} =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
targets=("$@")
((${#targets[@]})) || targets=(ddat image zrc script)

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 1; }
dir=build-fuzz
if [[ ! -f $dir/CMakeCache.txt ]] || ! grep -q 'ZARIMEK_FUZZ:BOOL=ON' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DZARIMEK_FUZZ=ON >/dev/null
fi
cmake "$dir" -DZARIMEK_FUZZ_SECONDS="$seconds" >/dev/null
if ((fresh)); then
    rm -rf "$dir/tests/fuzz/work" # from the committed seeds alone
fi
cmake --build "$dir" --target fuzzers -j "$(($(nproc) < 8 ? $(nproc) : 8))" >/dev/null
regex="^fuzz\\.($(IFS='|'; echo "${targets[*]}"))\$"
log=$dir/fuzz-ctest.log
status=0
ctest --test-dir "$dir" -L fuzz -R "$regex" -j "${#targets[@]}" --output-on-failure -V \
    >"$log" 2>&1 || status=1
grep -E '^[0-9]+: fuzz-[a-z]+: ' "$log" | sed 's/^[0-9]*: /fuzz: /' || true
if ((status)); then
    grep -vE '^[0-9]+: (INFO|#[0-9]+)' "$log" | tail -n 80
    echo "fuzz: a target failed; its input is kept (see above)" >&2
fi
exit $status
