#!/usr/bin/env bash
# check_layers_test.sh CHECK: scripts/check-layers.sh on a small tree that
# follows the layers (it must pass), then on that tree with one include
# against them at a time (it must fail and name that file and line).
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# put TREE FILE LINE...: writes FILE under TREE, one LINE a line.
put() {
    local tree=$1 file=$2
    shift 2
    mkdir -p "$tree/$(dirname "$file")"
    printf '%s\n' "$@" >"$tree/$file"
}

clean=$work/clean
put "$clean" civil/weekday.cpp '#include "civil/civil.h"' '#include <cstdint>'
put "$clean" calendar/ad2jd.cpp '// ok' '#include "calendar/calendar.h"' '#include "calendar/ddat_file.h"' \
    '#include "civil/civil.h"'
put "$clean" current/rule.cpp '#include "calendar/calendar.h"' '#include "current/current.h"'
put "$clean" sky/rise.cpp '#include "civil/civil.h"' '#include "sky/sky.h"'
put "$clean" month/grid.cpp '#include "calendar/calendar.h"' '#include "current/current.h"' \
    '#include "month/month.h"' '#include "local.h"' '#include <vector>'
put "$clean" app/ZARIMEK.cpp '#include "app/ZARIMEK.h"' '#include "month/rules.h"' '#include "platform/zwin.h"'
put "$clean" app/zarimek.rc '#include "zarimek_ids.h"'
put "$clean" platform/backend.h '#include "platform/gfx/gfx.h"'
put "$clean" platform/gfx/surface.cpp '#include "platform/gfx/gfx.h"' '#include "text/cp932.h"'
put "$clean" platform/core/run.cpp '#include "platform/backend.h"' '#include "platform/core/layer.h"' \
    '#include "platform/image/image.h"' '#include "platform/zwin.h"' '#include "civil/civil.h"'
put "$clean" text/date_text.cpp '#include "civil/civil.h"' '#include "text/cp932.h"'
put "$clean" platform/headless/script.cpp '#include "platform/backend.h"' '#include "platform/headless/script.h"'
put "$clean" platform/sdl/sdl_backend.cpp '#include "platform/backend.h"' '#include <SDL.h>'
put "$clean" cal/main.cpp '#include "arguments.h"' '#include "month/month.h"' \
    '#include "text/cp932.h"' '#include "print/print.h"' '#include "civil/civil.h"'
put "$clean" tools/zrc/parser.cpp '#include "parser.h"' '#include "platform/resource.h"' \
    '#include "text/cp932.h"' '#include "platform/zwin.h"'
put "$clean" print/draw_month.cpp '#include "print/draw.h"' '#include <pango/pangocairo.h>'

fail=0
if ! out=$(bash "$check" "$clean" 2>&1); then
    echo "FAIL: the tree that follows the layers was refused:"
    echo "$out"
    fail=1
fi

# Each case: the file, the line the bad include is written on, and the lines.
cases=(
    "civil/leap_year.cpp|2|#include \"civil/civil.h\"|#include \"calendar/calendar.h\""
    "civil/today.cpp|1|#include \"text/cp932.h\""
    "calendar/fnc.cpp|2|#include \"calendar/calendar.h\"|#include \"month/month.h\""
    "calendar/fns.cpp|1|#include \"current/current.h\""
    "current/holiday.cpp|1|#include \"month/rules.h\""
    "sky/rise.cpp|1|#include \"current/current.h\""
    "month/labels.cpp|3|// x|#include \"month/month.h\"|#include \"app/ZARIMEK.h\""
    "month/ym2rcal.cpp|1|#include \"../app/ZARIMEK.h\""
    "month/rules.h|1|#  include   \"platform/zwin.h\""
    "platform/core/dialog.cpp|1|#include \"calendar/calendar.h\""
    "platform/core/window.cpp|1|#include \"platform/headless/script.h\""
    "platform/core/frame.cpp|1|#include \"platform/sdl/sdl_backend.h\""
    "text/cp932.cpp|1|#include \"platform/gfx/gfx.h\""
    "platform/image/decode_bmp.cpp|1|#include \"platform/zwin.h\""
    "platform/gfx/open_font.cpp|1|#include <month/month.h>"
    "platform/sdl/extra.cpp|1|#include \"platform/core/layer.h\""
    "platform/zwin.h|1|#include \"app/zarimek_ids.h\""
    "cal/today.cpp|1|#include \"app/zarimek_ids.h\""
    "tools/zrc/symbols.cpp|1|#include \"app/zarimek_ids.h\""
    "print/page_layout.cpp|2|#include \"print/print.h\"|#include \"month/month.h\""
    "print/draw_month.cpp|1|#include \"text/cp932.h\""
    "cal/json.cpp|1|#include \"tests/support/independent_calendar.h\""
)
for c in "${cases[@]}"; do
    IFS='|' read -ra parts <<<"$c"
    file=${parts[0]} line=${parts[1]}
    tree=$work/case
    rm -rf "$tree"
    cp -r "$clean" "$tree"
    put "$tree" "$file" "${parts[@]:2}"
    if out=$(bash "$check" "$tree" 2>&1); then
        echo "FAIL: $file: the include against the layers passed"
        fail=1
    elif ! grep -q "^$file:$line: " <<<"$out"; then
        echo "FAIL: $file: the failure does not name $file:$line:"
        echo "$out"
        fail=1
    elif (($(grep -c '^[^ ]*:[0-9]*: ' <<<"$out") != 1)); then
        echo "FAIL: $file: more than the one include was refused:"
        echo "$out"
        fail=1
    fi
done
((fail == 0)) && echo "check-layers: the tree that follows the layers passes; ${#cases[@]} includes against them fail"
exit $fail
