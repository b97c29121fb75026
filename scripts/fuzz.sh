#!/usr/bin/env bash
# Fuzzes the new-moon table readers (duncan2, duncan3) over arbitrary d.dat
# contents with libFuzzer, AddressSanitizer and UBSan.
#   scripts/fuzz.sh [SECONDS]     default 180
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-180}
out=$PWD/build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Wall -Wextra -Werror -I. \
    tests/fuzz/ddat_fuzz.cpp calendar/duncan2.cpp calendar/duncan3.cpp calendar/ddat_file.cpp \
    -o "$out/ddat-fuzz"
# Seeds: the real table, and a few cut and damaged copies of it.
cp data/d.dat "$out/corpus/good.dat"
head -c 13990 data/d.dat >"$out/corpus/cut.dat"
tr -d '\r' <data/d.dat >"$out/corpus/lf.dat"
head -c 700 data/d.dat >"$out/corpus/first-year.dat"
echo "fuzz: running ${seconds}s"
"$out/ddat-fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 "$out/corpus"
