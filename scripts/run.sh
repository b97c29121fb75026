#!/usr/bin/env bash
# Starts ザリメク in a window.  Where there is no display, says so in one line
# and prints the current month with the terminal calendar instead.  Its
# arguments (`--rules=current`) go to the program, or to the terminal
# calendar in its place.
set -uo pipefail
cd "$(dirname "$0")/.."

terminal_calendar() {
    [[ -n ${err:-} ]] && rm -f "$err"
    if [[ -x build/zarimek-cal ]]; then
        exec build/zarimek-cal "$@"
    fi
    echo "run: build/zarimek-cal is not built either" >&2
    exit 1
}

if [[ ! -x build/zarimek ]]; then
    echo "run: build/zarimek is not built; the current month in the terminal instead:"
    terminal_calendar "$@"
fi
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); the current month in the terminal instead:"
    terminal_calendar "$@"
fi

# The program reads d.dat from its working folder, build/.
cd build
err=$(mktemp)
trap 'rm -f "$err"' EXIT
./zarimek "$@" 2> >(tee "$err" >&2)
status=$?
wait
if ((status == 1)) && grep -qi 'display' "$err"; then
    cd ..
    echo "run: no display could be opened; the current month in the terminal instead:"
    terminal_calendar "$@"
fi
exit $status
