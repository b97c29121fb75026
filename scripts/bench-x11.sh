#!/usr/bin/env bash
# The window program under X: time from start to the first frame on the
# display, and its memory once that frame is shown.  Starts its own Xvfb.
#
#   scripts/bench-x11.sh [EXE] [RUNS]       default build/zarimek, 5 runs
#
# Each run starts EXE with the SDL backend at scale 1 and ZARIMEK_FIRST_FRAME
# set: the backend writes the wall-clock time there once the first frame has
# reached the X server.  Half a second later the script reads VmRSS and VmHWM
# from /proc/PID/status, its CPU time from /proc/PID/schedstat and the
# largest mappings from /proc/PID/smaps, then closes the program.  A program without that marker (an older build) gets
# its memory read after two seconds and no start time.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(realpath "${1:-build/zarimek}")
runs=${2:-5}
[[ -x $exe ]] || { echo "bench-x11: $exe is not built" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "bench-x11: Xvfb is not installed" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb_pid="" prog_pid=""
cleanup() {
    [[ -n $prog_pid ]] && kill "$prog_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do
    [[ -s $tmp/display ]] && break
    sleep 0.05
done
[[ -s $tmp/display ]] || { echo "bench-x11: Xvfb did not start" >&2; exit 1; }
display=":$(head -n1 "$tmp/display")"

kib() { awk -v k="$1" '$1 == k":" { print $2 }' "/proc/$prog_pid/status"; }
times=() cpu=() rss=() hwm=()
for run in $(seq 1 "$runs"); do
    mark=$tmp/first-frame
    rm -f "$mark"
    t0=$(date +%s.%N)
    (cd "$(dirname "$exe")" &&
        exec env -u WAYLAND_DISPLAY -u ZARIMEK_SCRIPT -u ZARIMEK_TRACE DISPLAY="$display" \
            ZARIMEK_BACKEND=sdl ZARIMEK_SCALE=1 ZARIMEK_TODAY=2019-05-10 \
            ZARIMEK_FIRST_FRAME="$mark" "$exe" >"$tmp/out" 2>&1) &
    prog_pid=$!
    for _ in $(seq 1 400); do
        [[ -s $mark ]] && break
        kill -0 "$prog_pid" 2>/dev/null || break
        sleep 0.005
    done
    kill -0 "$prog_pid" 2>/dev/null || { echo "bench-x11: the program ended:" >&2; cat "$tmp/out" >&2; exit 1; }
    if [[ -s $mark ]]; then
        sleep 0.5
        times+=("$(awk -v a="$t0" -v b="$(cat "$mark")" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
    else
        sleep 1
        times+=("-")
    fi
    rss+=("$(kib VmRSS)") hwm+=("$(kib VmHWM)")
    # CPU time of the whole run so far (it waits for input once the frame is
    # shown), which a loaded machine does not stretch as it does the clock.
    cpu+=("$(awk '{ printf "%.1f", $1 / 1e6 }' "/proc/$prog_pid/schedstat")")
    if ((run == 1)); then
        # Where the resident memory lies: the largest mappings by file.
        awk '/^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6 ? $6 : "[anonymous]") }
             /^Rss:/ { sum[name] += $2 }
             END { for (n in sum) printf "%8d kB  %s\n", sum[n], n }' "/proc/$prog_pid/smaps" |
            sort -rn | head -8 >"$tmp/maps"
    fi
    kill "$prog_pid" 2>/dev/null
    wait "$prog_pid" 2>/dev/null || true
    prog_pid=""
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "bench-x11: $exe under Xvfb, scale 1, $runs runs"
for i in "${!rss[@]}"; do
    printf '  run %d: first frame %s ms (CPU %s ms), VmRSS %d kB, VmHWM %d kB\n' \
        $((i + 1)) "${times[$i]}" "${cpu[$i]}" "${rss[$i]}" "${hwm[$i]}"
done
printf 'median: first frame %s ms (CPU %s ms), VmRSS %s kB, VmHWM %s kB\n' \
    "$(median "${times[@]}")" "$(median "${cpu[@]}")" \
    "$(median "${rss[@]}")" "$(median "${hwm[@]}")"
echo "largest mappings (run 1, resident):"
cat "$tmp/maps"
