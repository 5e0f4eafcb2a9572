#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the real clock as it opens on a 1366 x 768 screen (Xvfb, no window
# manager, so the window fills the screen without decorations) for the README.
#
#   scripts/screenshot.sh [PATH-TO-ZUGWACHT [OUTPUT.png]]
#
# Defaults: build/zugwacht and docs/screenshot.png. Needs xvfb, xdotool and imagemagick
# (scripts/setup.sh installs them).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
app=$(realpath "${1:-$repo/build/zugwacht}")
out=$(realpath -m "${2:-$repo/docs/screenshot.png}")
[[ -x $app ]] || { echo "screenshot: no program at $app (build it first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zugwacht-shot.XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
  local pid
  for pid in "$app_pid" "$xvfb_pid"; do
    [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "screenshot: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
win=$(timeout 15 xdotool search --sync --onlyvisible --name '^Zugwacht$' | head -n1) || true
[[ -n $win ]] || { cat "$work/app.log" >&2; echo "screenshot: no window within 15 s" >&2; exit 1; }
sleep 1  # let the first activation lay the clock out and paint it
mkdir -p "$(dirname "$out")"
import -window root -strip "$out"
echo "screenshot: $out ($(xprop -id "$win" WM_CLASS | cut -d= -f2-))"
