#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets Zugwacht up with AddressSanitizer + UndefinedBehaviorSanitizer and warnings as errors
# (build-ci/), runs every test through CTest (a short fuzzing run among them) and ends with
# the runners' summaries.
# Arguments are passed on to ctest, e.g. scripts/test.sh -R end_to_end
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${ZUGWACHT_BUILD_DIR:-$repo/build-ci}

"$repo/scripts/setup.sh" --sanitize --werror --fuzz "$build_dir"

# Any sanitizer finding fails the test that met it, with a stack trace. Leaks are checked;
# the suppressions name only system libraries that keep memory until the process ends.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$repo/tests/support/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
rc=0
# As many tests at a time as there are cores, at most 4: the scripted tests run servers of their
# own and wait for what they show; those that time sounds or the disk are marked to run alone.
cores=$(nproc)
jobs=${ZUGWACHT_TEST_JOBS:-$((cores < 4 ? cores : 4))}
(cd "$build_dir" && ctest --output-on-failure --timeout 300 -j "$jobs" "$@") 2>&1 | tee "$log" || rc=$?

echo
echo "==== Test summary ===="
# From CTest's full log: the passed and failed tests of each group (the part of a test's name
# before the first dot, e.g. window_full_hd), and the closing lines of the scripted tests.
last_test_log="$build_dir/Testing/Temporary/LastTest.log"
if [[ -f $last_test_log ]]; then
  awk '/^[0-9]+\/[0-9]+ Testing: / {name = $3; group = name; sub(/\..*/, "", group)
                                      if (!(group in seen)) {seen[group] = 1; order[++groups] = group}}
       /^Test Passed\./ {passed[group]++}
       /^Test Failed/ {failed[group]++; failures[group] = failures[group] "  failed: " name "\n"}
       /^(e2e|desktop|first_frame|wayland|atspi|orca|tones): (all (steps|checks) passed|FAILED)/ {print name ": " $0}
       /^fuzz: (all targets ran clean|FAILED)/ {print name ": " $0}
       END {for (i = 1; i <= groups; i++) {
              g = order[i]
              printf "%s: %d passed, %d failed\n%s", g, passed[g], failed[g], failures[g]}}' \
    "$last_test_log"
fi
# CTest's summary closes the output.
grep -E '^[0-9]+% tests passed|^The following tests FAILED|^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|Not Run|SEGFAULT|Exception|Subprocess aborted)\)|^Total Test time' "$log" || true
exit "$rc"
