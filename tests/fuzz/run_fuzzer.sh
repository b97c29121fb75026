#!/usr/bin/env bash
# One libFuzzer run from a seed corpus, for ctest and scripts/fuzz.sh.
#   run_fuzzer.sh FUZZER SECONDS MAX_LEN SEEDS WORK
# New inputs go to WORK/corpus (SEEDS, the committed corpus, is only read);
# a crash leaves its input in WORK/ and fails the run.  The last line is the
# figures: runs, coverage (cov: edges, ft: features) and corpus size.
set -uo pipefail
fuzzer=$1 seconds=$2 max_len=$3 seeds=$4 work=$5
mkdir -p "$work/corpus"
log=$work/fuzz.log
"$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds" >"$log" 2>&1
status=$?
name=$(basename "$fuzzer")
if ((status != 0)); then
    tail -n 60 "$log"
    echo "$name: FAILED (exit $status); the input is in $work/"
    exit 1
fi
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*')
ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*')
corp=$(grep -o 'corp: [0-9]*' <<<"$last" | grep -o '[0-9]*')
echo "$name: ${seconds} s, ${runs:-?} runs, cov ${cov:-?}, ft ${ft:-?}, corpus ${corp:-?}"
