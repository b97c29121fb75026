#!/usr/bin/env bash
# Checks that every tracked C++ source and header is formatted as
# .clang-format says (clang-format 14, Debian's `clang-format`), naming the
# files that are not; with --fix it formats them in place instead.
#   scripts/format.sh [--fix]
# Exit 0 all formatted (or fixed), 1 some file is not, 77 nothing to check
# with: no clang-format 14 or no git work tree (CTest counts 77 as skipped).
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
case "${1:-}" in
"") ;;
--fix) fix=1 ;;
*) echo "format.sh: unknown option '$1'" >&2; exit 2 ;;
esac
# Another major version formats some constructs otherwise, so the check
# holds only with the version the sources were formatted by.
version=$(clang-format --version 2>/dev/null || true)
if [[ ! $version =~ version\ 14\. ]]; then
    echo "format.sh: clang-format 14 is needed (found: ${version:-none}); skipped" >&2
    exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "format.sh: not a git work tree, no tracked files to check; skipped" >&2
    exit 77
fi
# Generated tables that the generators write keep their layout between
# `// clang-format off` and `// clang-format on`, so every file is checked.
mapfile -d '' files < <(git ls-files -z '*.cpp' '*.h')
if ((fix)); then
    clang-format -i "${files[@]}"
    exit 0
fi
# One run over all files; each finding starts "FILE:LINE:COL: error:".
report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1 >/dev/null || true)
mapfile -t bad < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error:' <<<"$report" | cut -d: -f1 | sort -u)
if ((${#bad[@]})); then
    echo "format.sh: ${#bad[@]} of ${#files[@]} files do not match .clang-format" \
        "(scripts/format.sh --fix formats them):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "format.sh: all ${#files[@]} files match .clang-format"
