#!/usr/bin/env bash
# Starts the program; until the window program exists, the terminal calendar.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -x build/app/zarimek ]]; then
    exec build/app/zarimek
fi
exec build/zarimek-cal
