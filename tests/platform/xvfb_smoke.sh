#!/usr/bin/env bash
# The demo program through the SDL backend in a real X window: starts its
# own Xvfb on a free display, waits for the window, shoots the X screen and
# checks that it shows the window's caption, menu bar, picture and red text;
# then ends it as a user would (Alt+F4 through xdotool) and wants exit code 0,
# which under the sanitizer build also means no leak report at exit.
# Usage: xvfb_smoke.sh DEMO OUTDIR.  Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
demo=$1
out=$2
mkdir -p "$out"
for tool in Xvfb xwd convert xwininfo xdotool; do
    command -v "$tool" >/dev/null || { echo "skip: $tool is not installed"; exit 77; }
done

xvfb_pid="" demo_pid=""
cleanup() {
    [[ -n $demo_pid ]] && kill "$demo_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to fd 3, so that
# tests running side by side never race for one.
exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
display=""
for _ in $(seq 1 100); do
    display=$(head -n1 "$out/display" 2>/dev/null)
    [[ -n $display ]] && break
    sleep 0.1
done
[[ -n $display ]] || { echo "Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
export DISPLAY=":$display"
for _ in $(seq 1 50); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done
xwininfo -root >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }

env -u ZARIMEK_BACKEND -u WAYLAND_DISPLAY ZARIMEK_SCALE=1 ZARIMEK_TODAY=2019-05-01 \
    timeout 30 "$demo" >"$out/demo.out" 2>"$out/demo.err" &
demo_pid=$!

# wait for the window to be mapped
shown=0
for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"デモ"'; then
        shown=1
        break
    fi
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
done
if ((!shown)); then
    echo "the demo's window did not appear"
    cat "$out/demo.out" "$out/demo.err"
    exit 1
fi

count() { # colour as ImageMagick names it in hex, e.g. #000080
    echo "$histogram" | grep -i "$1" | awk '{ s += $1 } END { print s + 0 }'
}
# A loaded machine may take a while to draw the first frame: shoot the
# screen until it shows everything, for up to ten seconds.
for _ in $(seq 1 20); do
    sleep 0.5
    xwd -root -silent | convert xwd:- "$out/xscreen.png" || { echo "xwd failed"; exit 1; }
    histogram=$(convert "$out/xscreen.png" -format %c histogram:info:-)
    caption=$(count '#000080')
    picture=$(count '#00C000')
    magenta=$(count '#FF00FF')
    red=$(echo "$histogram" | awk '{ gsub(/[(),]/, " "); if ($2 > 180 && $3 < 90 && $4 < 90) s += $1 } END { print s + 0 }')
    ((caption > 5000 && picture > 1000 && magenta > 200 && red > 80)) && break
done
echo "caption $caption picture $picture magenta $magenta red $red"
status=0
((caption > 5000)) || { echo "no caption bar on the X screen"; status=1; }
((picture > 1000)) || { echo "no picture on the X screen"; status=1; }
((magenta > 200)) || { echo "no picture square on the X screen"; status=1; }
((red > 80)) || { echo "no red text on the X screen"; status=1; }
grep -q '^create$' "$out/demo.out" || { echo "the demo did not start"; status=1; }

# Alt+F4 with the pointer over the window (no window manager: keys go to the
# window under the pointer), and the demo's own exit code.
geometry=$(xwininfo -root -tree | grep '"デモ"' | head -n1 | grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' | head -n1)
IFS='x+' read -r gw gh gx gy <<<"${geometry:-100x100+0+0}"
xdotool mousemove $((gx + gw / 2)) $((gy + gh / 2)) key alt+F4
ended=0
for _ in $(seq 1 100); do
    kill -0 "$demo_pid" 2>/dev/null || { ended=1; break; }
    sleep 0.1
done
if ((ended)); then
    wait "$demo_pid"
    code=$?
    demo_pid=""
    echo "Alt+F4: exit code $code"
    ((code == 0)) || { echo "ended by Alt+F4, the demo exited $code"; status=1; }
else
    echo "Alt+F4 did not end the demo"
    status=1
fi
((status == 0)) || cat "$out/demo.err"
exit $status
