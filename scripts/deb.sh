#!/usr/bin/env bash
# `make deb`: builds the Debian package zarimek_VERSION-1_ARCH.deb from
# debian/ and puts it in the top folder, then tests it (lintian, and the
# programs run from the unpacked package: tests/install/install_test.py deb).
# The package is built with dpkg-buildpackage in a copy of the sources under
# build-deb/ (the files git knows of, as they are now, and new ones it does
# not ignore), so that neither the worktree nor build/ is touched; the
# version is the one the programs print, which debian/changelog must name.
#   scripts/deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
version=$(build/zarimek-cal --version | awk '{print $2}')
debian_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [[ $debian_version != "$version"-* ]]; then
    echo "deb: debian/changelog is at $debian_version, the programs at $version;" \
        "add a changelog entry (dch -v $version-1)" >&2
    exit 1
fi
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=zarimek_${debian_version}_$arch.deb

work=build-deb
rm -rf "$work"
mkdir -p "$work/src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files that exist (a tracked file deleted by hand is left out).
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e $f || -L $f ]] && printf '%s\0' "$f"; done |
        tar -c --null -T - | tar -x -C "$work/src"
else
    tar -c --exclude='./build' --exclude='./build-*' --exclude='./*.deb' . | tar -x -C "$work/src"
fi

echo "deb: building $deb in $work/ (log: $work/build.log)"
if ! (cd "$work/src" && DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" \
    dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1; then
    grep -v '^-- ' "$work/build.log" | tail -n 60 >&2
    echo "deb: dpkg-buildpackage failed (the whole log: $work/build.log)" >&2
    exit 1
fi
cp "$work/$deb" "$top/$deb"
echo "deb: $deb, $(stat -c %s "$deb") bytes"
python3 tests/install/install_test.py --build build --source . deb --deb "$deb"
