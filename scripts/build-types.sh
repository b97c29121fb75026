#!/usr/bin/env bash
# Builds every CMake build type with warnings as errors, each in its own
# folder build-types/<type>/ (none: no build type at all), with GCC and, with
# --clang, clang as well.  Prints one line a build; the first failure shows
# the compiler's output and exits 1.
#   scripts/build-types.sh [--clang]
set -euo pipefail
cd "$(dirname "$0")/.."
compilers=(gcc)
[[ ${1:-} == --clang ]] && compilers+=(clang)
jobs=$(nproc)
for cc in "${compilers[@]}"; do
    cxx=$([[ $cc == gcc ]] && echo g++ || echo clang++)
    for type in none Debug RelWithDebInfo Release; do
        dir=build-types/$cc-$type
        args=(-G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
        [[ $type != none ]] && args+=(-DCMAKE_BUILD_TYPE="$type")
        echo "build-types: $dir"
        mkdir -p build-types
        if ! { cmake -S . -B "$dir" "${args[@]}" && cmake --build "$dir" -j "$jobs" -- --quiet; } \
            >"$dir.log" 2>&1; then
            grep -v '^-- ' "$dir.log" >&2
            echo "build-types: $dir failed" >&2
            exit 1
        fi
    done
done
echo "build-types: every build type builds"
