#!/usr/bin/env bash
# Installs the missing Debian packages, configures CMake into build/ and
# builds.  With --asan it also builds build-asan/ (AddressSanitizer and
# UndefinedBehaviorSanitizer), which `make test` runs a second time.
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
configure() { # dir, extra cmake args...
    local dir=$1
    shift
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$dir" -j "$jobs"
}
configure build
if ((asan)); then
    configure build-asan -DZARIMEK_SANITIZE=ON
fi
