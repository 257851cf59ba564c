#!/usr/bin/env bash
# Configures and builds into build/ (or $TAVRENA_BUILD_DIR); arguments go to
# "cmake --build" (the run command builds "--target tavrena" alone).
# TAVRENA_BUILD_TYPE=RelWithDebInfo builds with debug information.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRENA_BUILD_DIR:-$root/build}
launcher=()
# ccache, when present, makes rebuilds and other checkouts of the tree cheap.
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
    # Otherwise every checkout misses the others' objects (debug info names the
    # build folder). Files compiled with the precompiled headers are not cached.
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${TAVRENA_BUILD_TYPE:-Release}" "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" "$@"
