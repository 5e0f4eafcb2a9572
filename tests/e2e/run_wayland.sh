#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a real Wayland compositor with Qt's Wayland platform: weston with its
# desktop shell, in a window of its own on Xvfb (weston's X11 backend), so that the screen can be
# taken and xdotool can type into it. Wayland lets no window place itself: the full-screen view
# must cover weston's screen all the same, laid out as on X11 (the reference image of the start),
# and a press of the space bar must start the clock.
#
#   tests/e2e/run_wayland.sh PATH-TO-ZUGWACHT REFERENCE-IMAGE
set -euo pipefail

if [[ $# -ne 2 || ! -x $1 || ! -f $2 ]]; then
  echo "usage: $0 PATH-TO-ZUGWACHT (an executable) REFERENCE-IMAGE (the window at the start)" >&2
  exit 2
fi
APP=$(realpath "$1")
REFERENCE=$(realpath "$2")

TEST_NAME=wayland
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb weston xdotool import convert compare md5sum timeout

readonly SCREEN_W=1366 SCREEN_H=768
readonly FACE_X=$((SCREEN_W / 2 - 180)) FACE_Y=$((SCREEN_H / 2 - 224))
# White's sub-panel inside the face (move time, remaining time, total time).
readonly WHITE_BOX="136x140+$((FACE_X + 16))+$((FACE_Y + 96))"

step "starting Xvfb ${SCREEN_W}x${SCREEN_H} and weston in it"
start_xvfb "$SCREEN_W" "$SCREEN_H"
# No animations: the screen shows the final picture at once.
cat >"$WORK/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
weston --backend=x11-backend.so --width="$SCREEN_W" --height="$SCREEN_H" --use-pixman \
  --socket=zugwacht-wayland --config="$WORK/weston.ini" >"$WORK/weston.log" 2>&1 &
started_pids+=($!)
wait_for 15 test -S "$XDG_RUNTIME_DIR/zugwacht-wayland" || fail "weston opened no socket within 15 s"
weston_win=$(xdo search --sync --onlyvisible --name '^Weston Compositor' 2>/dev/null | head -n1) ||
  true
[[ -n $weston_win ]] || fail "weston's window did not appear"

step "starting $APP with Qt's Wayland platform"
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zugwacht-wayland "$APP" \
  >"$WORK/app.log" 2>&1 &
started_pids+=($!)

step "the full-screen view covers weston's screen, laid out as on X11"
reference=$(convert "$REFERENCE" rgb:- | md5sum | cut -d' ' -f1)
screen="${SCREEN_W}x${SCREEN_H}+0+0"
shows_reference() { [[ $(region "$screen") == "$reference" ]]; }
if ! wait_for 20 shows_reference; then
  convert "$REFERENCE" "$WORK/reference.png"
  differ=$(compare -metric AE "$WORK/shot-$shot_no.png" "$REFERENCE" "$WORK/difference.png" 2>&1) ||
    true
  fail "weston's screen does not show the clock's start view ($differ pixels differ)"
fi

step "space starts the clock: White's time runs"
# The keys reach weston through its X window; weston gives them to its focused window.
xdo mousemove --sync 100 $((SCREEN_H - 40)) || fail "cannot move the pointer"
xdo windowfocus --sync "$weston_win" || fail "cannot focus weston's window"
white=$(region "$WHITE_BOX")
xdo key --delay 50 space || fail "xdotool key space failed"
wait_region_changes "$WHITE_BOX" "$white" 5 || fail "space did not start the clock"
white=$(region "$WHITE_BOX")
wait_region_changes "$WHITE_BOX" "$white" 5 || fail "White's time does not run after the start"

passed=true
step "all checks passed"
