#!/usr/bin/env bash
# Sets Zugwacht up (packages, build into build/) and starts the clock.
# Arguments are passed on to the program.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${ZUGWACHT_BUILD_DIR:-$repo/build}

"$repo/scripts/setup.sh" "$build_dir"
exec "$build_dir/zugwacht" "$@"
