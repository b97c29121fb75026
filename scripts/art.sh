#!/usr/bin/env bash
# Redraws the title picture and the icon into app/res/ with tools/mkart, and
# (with imagemagick) PNG previews beside them in build-art/.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-art
cmake -S tools/mkart -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$(nproc)" --target zarimek-mkart
"$dir/zarimek-mkart" app/res
if command -v convert >/dev/null; then
    convert app/res/title.bmp "$dir/title.png"
    convert 'app/res/zarimek.ico[0]' -scale 800% "$dir/icon-x8.png"
    echo "art: previews in $dir/title.png and $dir/icon-x8.png"
fi
