#!/usr/bin/env bash
# Builds every CMake build type with warnings as errors, each in its own
# folder build-types/<compiler>-<type>[-sanitize]/ (none: no build type at
# all), with and without -DZARIMEK_SANITIZE=ON, with GCC and, with --clang,
# clang as well.  Prints one line a build; the first failure shows the
# compiler's output and exits 1.
#   scripts/build-types.sh [--clang]
set -euo pipefail
cd "$(dirname "$0")/.."
compilers=(gcc)
[[ ${1:-} == --clang ]] && compilers+=(clang)
jobs=$(nproc)
builds=0
for cc in "${compilers[@]}"; do
    cxx=$([[ $cc == gcc ]] && echo g++ || echo clang++)
    for sanitize in OFF ON; do
        for type in none Debug RelWithDebInfo Release MinSizeRel; do
            dir=build-types/$cc-$type
            [[ $sanitize == ON ]] && dir+=-sanitize
            args=(-G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx"
                -DZARIMEK_SANITIZE="$sanitize")
            [[ $type != none ]] && args+=(-DCMAKE_BUILD_TYPE="$type")
            echo "build-types: $dir"
            mkdir -p build-types
            if ! { cmake -S . -B "$dir" "${args[@]}" && cmake --build "$dir" -j "$jobs" -- --quiet; } \
                >"$dir.log" 2>&1; then
                grep -v '^-- ' "$dir.log" >&2
                echo "build-types: $dir failed" >&2
                exit 1
            fi
            builds=$((builds + 1))
        done
    done
done
echo "build-types: all $builds builds build clean (${compilers[*]}; 5 build types; sanitizers off and on)"
