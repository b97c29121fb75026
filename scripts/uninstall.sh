#!/usr/bin/env bash
# `make uninstall`: removes exactly the files the last install put in place,
# as its manifest lists them (install_manifest.txt of the build folder the
# install used: build/, or build-install/ for another prefix; the newer of
# the two).  The manifest holds the paths under the prefix; give the same
# DESTDIR as to the install.  Besides those files only the program's own
# folders (share/zarimek, libexec/zarimek) go, once they are empty: the
# shared folders (bin, share/applications, share/icons/hicolor/*,
# share/locale/*, share/man/*, share/metainfo) stay, whoever made them --
# except under a DESTDIR, a staging tree, where every folder left empty goes
# too.  It names each file it removes and each it cannot find, and ends
# with both counts.
#   scripts/uninstall.sh [MANIFEST]
set -euo pipefail
cd "$(dirname "$0")/.."
manifest=${1:-}
if [[ -z $manifest ]]; then
    manifest=build/install_manifest.txt
    if [[ -f build-install/install_manifest.txt && ! build-install/install_manifest.txt -ot $manifest ]]; then
        manifest=build-install/install_manifest.txt
    fi
fi
[[ -f $manifest ]] || { echo "uninstall: no $manifest: nothing was installed from this tree" >&2; exit 1; }
removed=0 missing=0 listed=0
dirs=()
while IFS= read -r path || [[ -n $path ]]; do  # the last line has no newline
    [[ -n $path ]] || continue
    file=${DESTDIR:-}$path
    listed=$((listed + 1))
    if [[ -e $file || -L $file ]]; then
        rm -f -- "$file"
        echo "uninstall: removed $file"
        removed=$((removed + 1))
    else
        echo "uninstall: not found: $file"
        missing=$((missing + 1))
    fi
    dir=$(dirname -- "$file")
    if [[ $(basename -- "$dir") == zarimek && $(basename -- "$(dirname -- "$dir")") =~ ^(share|libexec)$ &&
        -d $dir ]]; then
        rmdir --ignore-fail-on-non-empty -- "$dir"
    fi
    dirs+=("$dir")
done <"$manifest"
if [[ -n ${DESTDIR:-} ]]; then
    stage=$(realpath -m -- "$DESTDIR")
    for dir in "${dirs[@]}"; do
        dir=$(realpath -m -- "$dir")
        # (a folder of the program's own may be gone already: on to its parent)
        while [[ $dir == "$stage"/* ]] && { [[ ! -d $dir ]] || rmdir -- "$dir" 2>/dev/null; }; do
            dir=$(dirname -- "$dir")
        done
    done
fi
# The count of what was not there says why little or nothing was removed: an
# uninstall already done, another DESTDIR, files removed by hand.
echo "uninstall: $removed files removed, $missing of the manifest's $listed not found"
