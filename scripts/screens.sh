#!/usr/bin/env bash
# screens.sh [BUILD [OUT]]: remakes the README's screenshots
# (docs/screens/*.png) from the headless scripts beside them
# (docs/screens/*.txt), with BUILD/zarimek (BUILD: build/ by default, from
# the source root unless absolute), into OUT (docs/screens/ by default).  A
# script's first line "# today: YYYY-MM-DD" fixes the date the program takes
# as today; a line "# rules: NAME" runs it with --rules=NAME; a line
# "# no-table" runs a copy of the program in an empty folder, where it finds
# no d.dat.  The printed page (print-2026-12.png) is zarimek-cal's own PNG
# output.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
[[ $build == /* ]] || build=$root/$build
out=${2:-$root/docs/screens}
mkdir -p "$out"
out=$(cd "$out" && pwd)
exe=$build/zarimek
[[ -x $exe ]] || { echo "screens: $exe is not built" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for script in docs/screens/*.txt; do
    name=$(basename "$script" .txt)
    today=$(sed -n '1s/^# today: *//p' "$script")
    rules=$(sed -n 's/^# rules: *//p' "$script")
    sed "s|@OUT@|$out|g" "$script" >"$tmp/$name.txt"
    # From the build folder, where the program finds d.dat.
    dir=$build prog=$exe
    if grep -qx '# no-table' "$script"; then
        dir=$tmp/no-table
        mkdir -p "$dir"
        cp "$exe" "$dir/zarimek"
        prog=$dir/zarimek
    fi
    (cd "$dir" && env -u ZARIMEK_RULES ZARIMEK_BACKEND=headless ZARIMEK_SCRIPT="$tmp/$name.txt" \
        ZARIMEK_TODAY=${today:-2019-05-10} "$prog" ${rules:+--rules=$rules} >/dev/null)
    echo "screens: $out/$name.png"
done
# The printed page of the README: zarimek-cal's own PNG output.
"$build/zarimek-cal" --rules=current --png 2026-12 --dpi=100 -o "$out/print-2026-12.png"
echo "screens: $out/print-2026-12.png"
