#!/usr/bin/env bash
# Sets up, builds and starts the editor; arguments pass through to it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --target tavrena
exec "${TAVRENA_BUILD_DIR:-$root/build}/src/tavrena" "$@"
