#!/usr/bin/env bash
# `make install`: installs the programs, d.dat, the messages' catalogues,
# the desktop entry, the AppStream metadata, the icons and the man pages
# under PREFIX (default /usr/local), staged under DESTDIR when it is set.
#   scripts/install.sh [PREFIX]
# The programs look for d.dat and the catalogues in PREFIX/share, so they
# are built for PREFIX: by build/ when it is configured for it (as setup.sh
# configures it, for /usr/local), otherwise by a build folder of the
# install's own, build-install/, configured for PREFIX, so that build/ stays
# as it was.  The folder's install_manifest.txt then lists every file
# installed, for `make uninstall`.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/usr/local}
[[ $prefix == /* ]] || { echo "install: PREFIX must be an absolute path, not '$prefix'" >&2; exit 2; }
[[ -f build/CMakeCache.txt ]] || { echo "install: build/ is not configured; run make build" >&2; exit 1; }
dir=build
if ! grep -qxF "CMAKE_INSTALL_PREFIX:PATH=$prefix" build/CMakeCache.txt; then
    dir=build-install
    if ! grep -qxF "CMAKE_INSTALL_PREFIX:PATH=$prefix" "$dir/CMakeCache.txt" 2>/dev/null; then
        echo "install: configuring $dir/ for the prefix $prefix (build/ is for another)"
        mkdir -p "$dir"
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc \
            -DCMAKE_CXX_COMPILER=g++ "-DCMAKE_INSTALL_PREFIX=$prefix" >"$dir/install.log" 2>&1 ||
            { cat "$dir/install.log" >&2; exit 1; }
    fi
    echo "install: building $dir/"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$dir" -j "$(nproc)" -- --quiet >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
cmake --install "$dir" | sed -n 's/^-- Installing: /install: /p; s/^-- Up-to-date: /install: (up to date) /p'
echo "install: $(grep -c "" "$dir/install_manifest.txt") files under ${DESTDIR:-}$prefix; make uninstall removes them"
