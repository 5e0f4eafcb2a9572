#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Press to pixels with the journal on and off, in turns within each run, on an Xvfb of its own with openbox.
# Usage: run_press_to_pixels.sh BENCH [ROUNDS]
set -euo pipefail
bench=$1
rounds=${2:-3}
TEST_NAME=press_to_pixels
# shellcheck source=../../tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"
need_tools Xvfb openbox
start_xvfb 1366 768
start_window_manager openbox
for ((i = 0; i < rounds; i++)); do
  "$bench"
done
passed=true
