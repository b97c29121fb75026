#!/usr/bin/env bash
# check-layers.sh [ROOT]: fails, naming file:line, on every #include in
# civil/ text/ calendar/ current/ sky/ month/ app/ cal/ platform/ print/ tools/ that runs
# back up a layer:
#
#   civil/                                   nothing of the tree; every folder
#                                            may include it
#   text/                                    CP932, UTF-8, JSON strings: civil
#                                            only; current/, app/, the platform,
#                                            cal/ and tools/ may include it
#   calendar <- current <- month <- app      each sees only those left of it
#   sky/                                     the sky over a place: civil only
#   platform/                                none of the four; inside it
#       text/, image <- gfx <- core <- headless, sdl   (core knows no backend)
#   print/                                   none of the others but civil (it
#                                            draws a plain struct of a printed month)
#   cal/, tools/                             the libraries, never app/
#
# and on any include that climbs out of its folder with "..".  Includes
# without a folder ("arguments.h") are the including folder's own.  Which
# headers of a library are public is held by the build (cmake/ZarimekLayers.cmake);
# this checks the direction over the sources themselves, so that it fails
# even on a file no target compiles yet.  ROOT defaults to the source tree.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# allowed FILE: the include prefixes FILE may use; "platform/*.h" stands for
# the headers directly in platform/ (zwin.h, backend.h, ...).
allowed() {
    case $1 in
    civil/*) echo "civil/" ;;
    calendar/*) echo "civil/ calendar/" ;;
    current/*) echo "civil/ text/ calendar/ current/" ;;
    sky/*) echo "civil/ sky/" ;;
    month/*) echo "civil/ calendar/ current/ month/" ;;
    app/*) echo "civil/ text/ calendar/ current/ month/ app/ platform/" ;;
    text/*) echo "civil/ text/" ;;
    platform/image/*) echo "civil/ platform/image/" ;;
    platform/gfx/*) echo "civil/ platform/gfx/ text/" ;;
    platform/core/*) echo "civil/ platform/core/ platform/gfx/ platform/image/ text/ platform/*.h" ;;
    platform/headless/*) echo "civil/ platform/headless/ platform/gfx/ text/ platform/*.h" ;;
    platform/sdl/*) echo "civil/ platform/sdl/ platform/gfx/ text/ platform/*.h" ;;
    platform/*) echo "civil/ platform/gfx/ platform/image/ text/ platform/*.h" ;;
    print/*) echo "civil/ print/" ;;
    cal/* | tools/*) echo "civil/ text/ calendar/ current/ sky/ month/ platform/ print/" ;;
    esac
}

# The folders of the source root an include can name.
top_folders=" civil text calendar current sky month app cal platform print tools tests bench "

dirs=()
for d in civil text calendar current sky month app cal platform print tools; do
    [[ -d $d ]] && dirs+=("$d")
done
((${#dirs[@]})) || { echo "check-layers: no source folders under $root" >&2; exit 2; }

failures=0
checked=0
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ \#[[:space:]]*include[[:space:]]*[\"\<]([^\"\>]+)[\"\>] ]] || continue
    inc=${BASH_REMATCH[1]}
    checked=$((checked + 1))
    if [[ $inc == ../* || $inc == */../* ]]; then
        echo "$file:$line: #include \"$inc\" climbs out of its folder"
        failures=$((failures + 1))
        continue
    fi
    [[ $inc == */* ]] || continue
    first=${inc%%/*}
    [[ $top_folders == *" $first "* ]] || continue
    ok=0
    read -ra prefixes <<<"$(allowed "$file")"
    for prefix in "${prefixes[@]}"; do
        if [[ $prefix == "platform/*.h" ]]; then
            if [[ $inc == platform/* && ${inc#platform/} != */* ]]; then ok=1; fi
        elif [[ $inc == "$prefix"* ]]; then
            ok=1
        fi
    done
    if ((!ok)); then
        echo "$file:$line: #include \"$inc\" runs back up: ${file%/*}/ may include only $(allowed "$file")"
        failures=$((failures + 1))
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
    --include='*.h' --include='*.hpp' --include='*.c' --include='*.cpp' --include='*.rc' \
    "${dirs[@]}" | sort -t: -k1,1 -k2,2n)

if ((failures)); then
    echo "check-layers: $failures include(s) against the layers" >&2
    exit 1
fi
echo "check-layers: $checked includes in ${dirs[*]} follow the layers"
