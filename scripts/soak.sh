#!/usr/bin/env bash
# A longer soak under the sanitizers: random headless scripts for both rule
# sets, with and without a d.dat, from build-asan/zarimek.
#   scripts/soak.sh [STEPS] [SEED]     default 50000 steps, seed 1
# The four runs go side by side; a failure prints the command that
# reproduces it (add --keep DIR to keep its scripts and traces).
set -uo pipefail
cd "$(dirname "$0")/.."
steps=${1:-50000}
seed=${2:-1}
exe=build-asan/zarimek
[[ -x $exe ]] || { echo "soak: $exe is missing; run: bash scripts/setup.sh --asan" >&2; exit 1; }
pids=()
for rules in classic current; do
    for ddat in with without; do
        /usr/bin/python3 tests/soak/soak.py --exe "$exe" --steps "$steps" --seed "$seed" \
            --rules "$rules" --ddat "$ddat" --templates build-asan/app/zarimek_zarimek_rc.cpp &
        pids+=($!)
    done
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
