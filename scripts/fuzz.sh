#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang and runs each for SECONDS (default 20).
# New inputs that reach new code are kept in the build folder's corpus for the next run.
#
#   scripts/fuzz.sh [SECONDS]
#
# ZUGWACHT_FUZZ_DIR sets the build folder (default build-fuzz/). clang and libFuzzer come
# with `scripts/setup.sh --fuzz BUILD_DIR`.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-20}
dir=${ZUGWACHT_FUZZ_DIR:-$repo/build-fuzz}
targets=(time_text_fuzz record_fuzz field_roundtrip_fuzz journal_fuzz pgn_fuzz)

command -v clang++ >/dev/null || {
  echo "fuzz: clang++ is missing; scripts/setup.sh --fuzz BUILD_DIR installs it" >&2
  exit 1
}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$repo/fuzz" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"

for t in "${targets[@]}"; do
  corpus=$dir/corpus/$t
  mkdir -p "$corpus"
  echo "fuzz: $t for ${seconds} s"
  if ! "$dir/$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/$t-" \
    "$corpus" "$repo/fuzz/seeds/$t" 2>"$dir/$t.log"; then
    tail -n 40 "$dir/$t.log" >&2
    echo "fuzz: FAILED in $t (log and crashing input in $dir)"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$dir/$t.log" || true
done
echo "fuzz: all targets ran clean"
