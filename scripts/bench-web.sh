#!/usr/bin/env bash
# The web page's speed in headless chromium (build-web/site/, built first):
# the first paint of a month (navigation start to the cells) over 20 loads
# and the script time of 24 month changes, printed against their goals
# (300 ms, 16 ms).  The figures come from the browser tests' speed group,
# run longer here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --web >/dev/null
node tests/web/browser_test.mjs --group speed --rounds 20 --site build-web/site \
    --cal build/zarimek-cal | grep '^speed: '
