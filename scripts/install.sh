#!/usr/bin/env bash
# `make install`: installs the programs, d.dat, the desktop entry, the
# AppStream metadata, the icons and the man pages from build/ under PREFIX
# (default /usr/local), staged under DESTDIR when it is set.
#   scripts/install.sh [PREFIX]
# build/ is configured for PREFIX first (and rebuilt where that changes
# something), so that the programs look for d.dat in PREFIX/share/zarimek.
# build/install_manifest.txt then lists every file installed, for
# `make uninstall`.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/usr/local}
[[ $prefix == /* ]] || { echo "install: PREFIX must be an absolute path, not '$prefix'" >&2; exit 2; }
[[ -f build/CMakeCache.txt ]] || { echo "install: build/ is not configured; run make build" >&2; exit 1; }
if ! grep -qxF "CMAKE_INSTALL_PREFIX:PATH=$prefix" build/CMakeCache.txt; then
    echo "install: configuring build/ for the prefix $prefix"
    cmake -S . -B build "-DCMAKE_INSTALL_PREFIX=$prefix" >build/install.log 2>&1 ||
        { cat build/install.log >&2; exit 1; }
fi
cmake --build build -j "$(nproc)" -- --quiet >build/install.log 2>&1 ||
    { cat build/install.log >&2; exit 1; }
cmake --install build | sed -n 's/^-- Installing: /install: /p; s/^-- Up-to-date: /install: (up to date) /p'
echo "install: $(grep -c "" build/install_manifest.txt) files under ${DESTDIR:-}$prefix; make uninstall removes them"
