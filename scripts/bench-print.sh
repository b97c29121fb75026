#!/usr/bin/env bash
# The calendars to print, as whole processes of zarimek-cal (start, the
# days, the drawing, the files), the best of five of each, with the size of
# what they write.  Goals: a year of twelve PDF pages <= 1 s and <= 2 MB; a
# month as PNG at 150 dpi <= 0.3 s; the 2,772 pages of --pdf 1870 2100 in
# a peak of <= 40 MiB; a year of PNG at 150 dpi in no more time than pcal
# and Ghostscript take for the same twelve pages (when they are installed).
# Usage: scripts/bench-print.sh [ZARIMEK_CAL]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/zarimek-cal}
[[ -x $exe ]] || { echo "bench-print: no $exe" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
time_of() { # the best wall time in seconds of five runs of "$@"
    local best=0 start end t
    for _ in 1 2 3 4 5; do
        start=${EPOCHREALTIME/./}
        "$@" >/dev/null
        end=${EPOCHREALTIME/./}
        t=$((end - start))
        if ((best == 0 || t < best)); then best=$t; fi
    done
    printf '%d.%03d' $((best / 1000000)) $((best % 1000000 / 1000))
}
size_of() { # the bytes of the files (or the files in the folders), in kB
    local bytes
    bytes=$(find "$@" -type f -exec cat {} + | wc -c)
    printf '%d kB' $(((bytes + 512) / 1024))
}
run() { # TITLE GOAL FILES... -- ARGS...
    local title=$1 goal=$2
    shift 2
    local files=()
    while [[ $1 != -- ]]; do files+=("$1"); shift; done
    shift
    local t
    t=$(time_of "$exe" "$@")
    printf '%-52s %s s  %s  %s\n' "$title" "$t" "$(size_of "${files[@]}")" "$goal"
}
run "--pdf 2026 (a year, twelve A4 pages)" "(goal <= 1 s, <= 2 MB)" "$out/year.pdf" -- \
    --pdf 2026 -o "$out/year.pdf"
run "--pdf 2026 --paper=a3 --fill" "" "$out/a3.pdf" -- \
    --pdf 2026 --paper=a3 --fill -o "$out/a3.pdf"
run "--png 2026-12 (150 dpi, 1754 x 1240)" "(goal <= 0.3 s)" "$out/month.png" -- \
    --png 2026-12 -o "$out/month.png"
run "--png 2026-12 --dpi=300" "" "$out/month300.png" -- \
    --png 2026-12 --dpi=300 -o "$out/month300.png"
run "--svg 2026-12" "" "$out/month.svg" -- --svg 2026-12 -o "$out/month.svg"
mkdir -p "$out/year"
run "--png 2026 (twelve files, 150 dpi)" "" "$out/year" -- --png 2026 -o "$out/year"

# The long run's peak memory (the largest resident set, by /usr/bin/time).
peak_of() { # "SECONDS s, PEAK MiB" of one run of "$@"
    local seconds kb
    /usr/bin/time -o "$out/time.txt" -f '%e %M' "$@" >/dev/null 2>&1
    read -r seconds kb <"$out/time.txt"
    printf '%s s, %d MiB' "$seconds" $(((kb + 512) / 1024))
}
if [[ -x /usr/bin/time ]]; then
    printf '%-52s %s  %s\n' "--pdf 1870 2100 (2,772 pages)" \
        "$(peak_of "$exe" --pdf 1870 2100 -o "$out/all.pdf")" "(goal <= 40 MiB)"
    if command -v pcal >/dev/null && command -v ps2pdf >/dev/null; then
        printf '%-52s %s\n' "  the same pages by pcal | ps2pdf" \
            "$(peak_of sh -c "pcal -P a4 1 1870 2772 | ps2pdf -sPAPERSIZE=a4 - '$out/peer.pdf'")"
    fi
fi
# A year of PNG at 150 dpi against pcal drawing it and Ghostscript rendering it.
if command -v pcal >/dev/null && command -v gs >/dev/null; then
    mkdir -p "$out/peer"
    ours=$(time_of "$exe" --png 2026 -o "$out/year")
    theirs=$(time_of sh -c "pcal -P a4 1 2026 12 | gs -q -dSAFER -dBATCH -dNOPAUSE \
        -sDEVICE=png16m -r150 -sPAPERSIZE=a4 -sOutputFile='$out/peer/%02d.png' -")
    printf '%-52s %s s against %s s: %s of its time  (goal <= 1)\n' \
        "--png 2026 vs pcal | gs -r150 (png16m)" "$ours" "$theirs" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
else
    echo "(pcal and gs are not installed: no comparison with them)"
fi
