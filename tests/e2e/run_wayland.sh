#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a real Wayland compositor with Qt's Wayland platform: weston with its
# desktop shell, in a window of its own on Xvfb (weston's X11 backend), so that the screen can be
# taken and xdotool can type into it. Wayland lets no window place itself: the full-screen view
# must cover weston's screen all the same, laid out as on X11 (the reference images of the window
# tests), also after the settings page and the compact view, and a press of the space bar must
# start the clock. The window changes state on its one surface, never hidden and shown anew, and
# the compact view keeps the size it asked for.
# Then the same through Xwayland with Qt's X11 platform (a desktop without Qt's Wayland plugin):
# weston's window manager holds the window full screen, with no frame, covering the screen, also
# after ten more round trips each of Tab and Z, never hiding the window.
#
#   tests/e2e/run_wayland.sh PATH-TO-ZUGWACHT REFERENCE-FOLDER (tests/golden)
set -euo pipefail

if [[ $# -ne 2 || ! -x $1 || ! -d $2 ]]; then
  echo "usage: $0 PATH-TO-ZUGWACHT (an executable) REFERENCE-FOLDER" >&2
  exit 2
fi
APP=$(realpath "$1")
REFERENCES=$(realpath "$2")

TEST_NAME=wayland
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb weston Xwayland xdotool xprop xwininfo xev import convert compare md5sum \
  timeout

readonly SCREEN_W=1366 SCREEN_H=768
readonly FACE_X=$((SCREEN_W / 2 - 180)) FACE_Y=$((SCREEN_H / 2 - 224))
# White's sub-panel inside the face (move time, remaining time, total time).
readonly WHITE_BOX="136x140+$((FACE_X + 16))+$((FACE_Y + 96))"
# Left out where the screen is compared with the reference image: the frame of the two faces,
# Pn_gelb, which the end of the design's switch lock colours 0.8 s after the start, and weston's
# pointer, which stands on the window's bare surface.
readonly POINTER_X=100 POINTER_Y=$((SCREEN_H - 40))
readonly LEFT_OUT=(
  -draw "rectangle $((FACE_X + 8)),$((FACE_Y + 88)) $((FACE_X + 8 + 345)),$((FACE_Y + 88 + 151))"
  -draw "rectangle $((POINTER_X - 16)),$((POINTER_Y - 16)) $((POINTER_X + 31)),$((POINTER_Y + 31))"
)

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
# Starts weston (with ARGUMENTS) in Xvfb and gives its window the keyboard.
start_weston() {
  weston --backend=x11-backend.so --width="$SCREEN_W" --height="$SCREEN_H" --use-pixman \
    --socket=zugwacht-wayland --config="$WORK/weston.ini" "$@" >"$WORK/weston.log" 2>&1 &
  weston_pid=$!
  started_pids+=("$weston_pid")
  wait_for 15 test -S "$XDG_RUNTIME_DIR/zugwacht-wayland" ||
    fail "weston opened no socket within 15 s"
  weston_win=$(xdo search --sync --onlyvisible --classname '^weston' 2>/dev/null | head -n1) ||
    true
  [[ -n $weston_win ]] || fail "weston's window did not appear"
  # The keys reach weston through its X window; weston gives them to its focused window. The
  # pointer goes elsewhere first: a weston started again learns where it stands only from a
  # motion, and a move to where it already is makes none.
  xdo mousemove --sync 1 1 || fail "cannot move the pointer"
  xdo mousemove --sync "$POINTER_X" "$POINTER_Y" || fail "cannot move the pointer"
  xdo windowfocus --sync "$weston_win" || fail "cannot focus weston's window"
}
start_weston

step "starting $APP with Qt's Wayland platform"
# The client's side of the Wayland protocol is logged: it shows the states the window asks for.
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zugwacht-wayland WAYLAND_DEBUG=client \
  "$APP" >"$WORK/app.log" 2>"$WORK/protocol.txt" &
app_pid=$!
started_pids+=("$app_pid")

# A fingerprint of an image without the parts left out.
fingerprint() { convert "$1" -fill black "${LEFT_OUT[@]}" rgb:- | md5sum | cut -d' ' -f1; }
shows() { grab "$WORK/screen.png" && [[ $(fingerprint "$WORK/screen.png") == "$1" ]]; }
shows_other_than() { ! shows "$1"; }
# Waits for weston's screen to show the reference image NAME (of the 1366 x 768 screen).
expect_screen() {
  local reference="$REFERENCES/${1}_${SCREEN_W}x${SCREEN_H}.png" differ
  if ! wait_for 20 shows "$(fingerprint "$reference")"; then
    differ=$(compare -metric AE "$WORK/screen.png" "$reference" "$WORK/difference.png" 2>&1) || true
    fail "weston's screen does not show the window as in $(basename "$reference") ($differ pixels differ)"
  fi
}

step "the full-screen view covers weston's screen, laid out as on X11"
expect_screen start_up

step "Z: the settings page leaves the full-screen state; closed, the full-screen view is back"
start_view=$(fingerprint "$WORK/screen.png")
xdo key --delay 50 z || fail "xdotool key z failed"
wait_for 10 shows_other_than "$start_view" || fail "the settings page did not open after Z"
# Return in a field moves to the close button, Return there closes the page.
xdo key --delay 300 Return Return || fail "xdotool key Return failed"
expect_screen start_up

step "Tab: the compact view leaves the screen to weston's desktop"
start_view=$(fingerprint "$WORK/screen.png")
xdo key --delay 50 Tab || fail "xdotool key Tab failed"
wait_for 10 shows_other_than "$start_view" || fail "the view did not change after Tab"

step "Tab again: the full-screen view covers the screen again"
xdo key --delay 50 Tab || fail "xdotool key Tab failed"
expect_screen back_from_compact

step "space starts the clock: White's time runs"
white=$(region "$WHITE_BOX")
xdo key --delay 50 space || fail "xdotool key space failed"
wait_region_changes "$WHITE_BOX" "$white" 5 || fail "space did not start the clock"
white=$(region "$WHITE_BOX")
wait_region_changes "$WHITE_BOX" "$white" 5 || fail "White's time does not run after the start"

step "the views asked for the full-screen state and left it, on the window's one surface"
grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen(' "$WORK/protocol.txt" ||
  fail "the window never asked for the full-screen state"
toplevels=$(grep -c 'get_toplevel(' "$WORK/protocol.txt" || true)
((toplevels == 1)) ||
  fail "the window was hidden and shown anew between the views ($toplevels toplevel surfaces)"
# The compact view's size: the window size that stood longest between leaving the full-screen
# state the last time (the settings page left it before) and asking for it again (the sizes Qt
# gives weston on the way last milliseconds): the clock face (360 x 450) and Qt's frame around
# it, not the screen's size.
read -r compact_w compact_h < <(awk '
  function stamp(  s) { s = $0; sub(/^\[ */, "", s); sub(/\].*/, "", s); return s + 0 }
  function close_size(t) { if (size != "" && t - since > longest) { longest = t - since; kept = size } }
  /\.unset_fullscreen\(/ {left = 1; longest = 0; kept = ""; size = ""; next}
  left && /\.set_fullscreen\(/ {close_size(stamp()); last = kept; left = 0}
  left && /set_window_geometry\(/ {
    t = stamp(); close_size(t); since = t; gsub(/[(),]/, " "); size = $(NF - 1) " " $NF
  }
  END {print last}' "$WORK/protocol.txt")
[[ -n $compact_w ]] && ((compact_w <= 360 + 20 && compact_h <= 450 + 60)) ||
  fail "the compact view was ${compact_w}x${compact_h} when the full-screen view came back"

step "through Xwayland with Qt's X11 platform"
kill "$app_pid" "$weston_pid"
wait "$app_pid" "$weston_pid" 2>/dev/null || true
rm -f "$XDG_RUNTIME_DIR/zugwacht-wayland"
start_weston --xwayland
xwayland_ready() { grep -qE 'xserver listening on display :[0-9]+' "$WORK/weston.log"; }
wait_for 15 xwayland_ready || fail "weston started no Xwayland"
xwayland=$(grep -oE 'xserver listening on display :[0-9]+' "$WORK/weston.log" | grep -oE ':[0-9]+$')
step "Xwayland on $xwayland"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY="$xwayland" "$APP" >"$WORK/app-xwayland.log" 2>&1 &
started_pids+=($!)
expect_screen start_up
window=$(DISPLAY=$xwayland xdo search --sync --onlyvisible --name '^Zugwacht$' | head -n1) ||
  fail "no window on Xwayland"
DISPLAY=$xwayland expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"
DISPLAY=$xwayland watch_structure "$window" "$WORK/structure.log"
sleep 0.5
start_view=$(fingerprint "$WORK/screen.png")
xdo key --delay 50 Tab || fail "xdotool key Tab failed"
wait_for 10 shows_other_than "$start_view" || fail "the view did not change after Tab"
DISPLAY=$xwayland wait_for 10 not_in_full_screen "$window" ||
  fail "the compact view is still full screen"
DISPLAY=$xwayland expect_inside_screen "$window" "$SCREEN_W" "$SCREEN_H"
xdo key --delay 50 Tab || fail "xdotool key Tab failed"
expect_screen back_from_compact
DISPLAY=$xwayland expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"

# Ten more round trips each of Tab and Z: every framed view has its size and every return the
# whole screen. Weston's window manager for X11 applications places the framed window itself
# (it takes no place from a program) and moves it 32 pixels up and left at each return from full
# screen, any X11 window alike: its places are logged, not checked.
is_size() { [[ $(DISPLAY=$xwayland window_geometry "$window") == *" $1 $2" ]]; }
# Each view is given the time to settle before the next key and checked again then: weston's
# window manager still applies sizes of its own a moment after it reported the state.
framed() {
  DISPLAY=$xwayland wait_for 10 not_in_full_screen "$window" ||
    fail "$1: the window is still full screen"
  wait_for 10 is_size "$2" "$3" ||
    fail "$1: the window is not $2 x $3: $(DISPLAY=$xwayland window_geometry "$window")"
  sleep 1
  wait_for 10 is_size "$2" "$3" ||
    fail "$1: the window is not $2 x $3: $(DISPLAY=$xwayland window_geometry "$window")"
  step "$1: framed at $(DISPLAY=$xwayland window_geometry "$window")"
}
full_screen_again() {
  DISPLAY=$xwayland expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"
  sleep 1
}
for round in 1 2 3 4 5 6 7 8 9 10; do
  xdo key --delay 50 Tab || fail "xdotool key Tab failed"
  framed "compact view $round" 360 450
  xdo key --delay 50 Tab || fail "xdotool key Tab failed"
  full_screen_again
done
for round in 1 2 3 4 5 6 7 8 9 10; do
  xdo key --delay 50 z || fail "xdotool key z failed"
  framed "settings page $round" 640 712
  # Return in a field moves to the close button, Return there closes the page.
  xdo key --delay 300 Return Return || fail "xdotool key Return failed"
  full_screen_again
done
expect_screen back_from_compact
! grep -E 'UnmapNotify|DestroyNotify' "$WORK/structure.log" ||
  fail "the window was hidden on the way between the views"

passed=true
step "all checks passed"
