#!/usr/bin/env bash
# Wall time of zarimek-cal runs as whole processes (start, conversion of
# every day, output), the best of five of each; the goal for the first (every
# day's almanac in its "days") is 0.5 s, for a search of --find over every
# day 0.2 s, for --today 5 ms.  Usage: scripts/bench-cal.sh [ZARIMEK_CAL]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/zarimek-cal}
[[ -x $exe ]] || { echo "bench-cal: no $exe" >&2; exit 1; }
time_of() { # the best wall time in seconds of five runs of "$@"
    local best=0 start end t
    for _ in 1 2 3 4 5; do
        start=${EPOCHREALTIME/./}
        "$@" >/dev/null 2>&1
        end=${EPOCHREALTIME/./}
        t=$((end - start))
        if ((best == 0 || t < best)); then best=$t; fi
    done
    printf '%d.%03d' $((best / 1000000)) $((best % 1000000 / 1000))
}
printf 'zarimek-cal --rules=current --json 1870 1 2100 12   %s s (goal <= 0.5 s)\n' \
    "$(time_of "$exe" --rules=current --json 1870 1 2100 12)"
printf 'zarimek-cal --rules=classic --json 1870 1 2020 12   %s s\n' \
    "$(time_of "$exe" --rules=classic --json 1870 1 2020 12)"
printf 'zarimek-cal --rules=current --ics 1870 2100         %s s\n' \
    "$(time_of "$exe" --rules=current --ics 1870 2100)"
printf 'zarimek-cal --rules=classic --ics 1870 2020         %s s\n' \
    "$(time_of "$exe" --rules=classic --ics 1870 2020)"
printf 'zarimek-cal --rules=current --ics --with=all 1870 2100   %s s\n' \
    "$(time_of "$exe" --rules=current --ics --with=all 1870 2100)"
printf 'zarimek-cal --rules=current --json --with=sun,moonrise 2027   %s s (a year of the sky)\n' \
    "$(time_of "$exe" --rules=current --json --with=sun,moonrise 2027)"
printf 'zarimek-cal --rules=current --with=sun,moonrise 2027 1   %s s (a month of the sky)\n' \
    "$(time_of "$exe" --rules=current --with=sun,moonrise 2027 1)"
printf 'zarimek-cal --rules=current 2027 1                       %s s (the same without)\n' \
    "$(time_of "$exe" --rules=current 2027 1)"
printf "zarimek-cal --find '大安 土,日,祝' 1870 2100          %s s (goal <= 0.2 s)\n" \
    "$(time_of "$exe" --rules=current --find '大安 土,日,祝' 1870 2100)"
printf "zarimek-cal --find '一粒万倍日 天赦日' 1870 2100      %s s\n" \
    "$(time_of "$exe" --rules=current --find '一粒万倍日 天赦日' 1870 2100)"
printf 'zarimek-cal --today                                 %s s (goal <= 0.005 s)\n' \
    "$(time_of "$exe" --rules=current --today)"
