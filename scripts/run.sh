#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets Zugwacht up (packages, build into build/) and starts the clock. Builds only the clock
# itself, no tests or benchmarks, so that the first start on a fresh machine is quick.
# Arguments are passed on to the program.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${ZUGWACHT_BUILD_DIR:-$repo/build}

"$repo/scripts/setup.sh" --no-tests "$build_dir"
exec "$build_dir/zugwacht" "$@"
