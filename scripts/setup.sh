#!/usr/bin/env bash
# Installs the missing Debian packages, configures CMake into build/ (GCC,
# Release) and builds.  With --asan it also builds build-asan/ (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer), which `make test` runs a
# second time.  Quiet: one line a build folder unless something fails.
set -euo pipefail
cd "$(dirname "$0")/.."

asan=0
for arg in "$@"; do
    case "$arg" in
    --asan) asan=1 ;;
    *) echo "setup.sh: unknown option '$arg'" >&2; exit 2 ;;
    esac
done

mapfile -t wanted < <(grep -v '^#' scripts/packages.txt | grep -v '^$')
missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    if [[ $(id -u) -eq 0 ]]; then
        echo "setup: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        apt-get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "setup: these Debian packages are missing; install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi

jobs=$(nproc)
# configure DIR WHAT CMAKE-ARGS...: configures DIR with Ninja (once, or again
# from scratch when the wanted settings changed) and builds it, printing one
# line; on a failure, the configure or compiler output instead.
configure() {
    local dir=$1 what=$2
    shift 2
    local settings="Ninja $*"
    if [[ -f $dir/CMakeCache.txt ]] &&
        ! grep -qxF "ZARIMEK_SETUP:STRING=$settings" "$dir/CMakeCache.txt"; then
        echo "setup: $dir/ was configured otherwise; configuring it afresh"
        rm -rf "$dir"
    fi
    mkdir -p "$dir"
    local log=$dir/setup.log
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        if ! cmake -S . -B "$dir" -G Ninja "-DZARIMEK_SETUP:STRING=$settings" "$@" >"$log" 2>&1; then
            cat "$log" >&2
            echo "setup: configuring $dir/ failed" >&2
            exit 1
        fi
    fi
    echo "setup: building $dir/ ($what)"
    if ! cmake --build "$dir" -j "$jobs" -- --quiet >"$log" 2>&1; then
        grep -v '^-- ' "$log" >&2 # without CMake's own progress lines
        echo "setup: building $dir/ failed" >&2
        exit 1
    fi
}
# build/: GCC at -O3, as a release is built.  build-asan/: clang with
# AddressSanitizer and UBSan, so that both compilers keep the code clean.
configure build "GCC, Release" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc \
    -DCMAKE_CXX_COMPILER=g++
if ((asan)); then
    configure build-asan "clang, RelWithDebInfo, ASan + UBSan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZARIMEK_SANITIZE=ON
fi
