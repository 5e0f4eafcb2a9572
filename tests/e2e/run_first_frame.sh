#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first frame on a real X server with a window manager (Xvfb + openbox or xfwm4, Qt's X11
# platform): the window is mapped once, at the screen's size, is neither moved nor resized after
# its first frame, and that frame is the clock at the start exactly as its reference image shows
# it. The settled window differs from it only where the design's switch lock ends 0.8 s after the
# start and colours the frame of the two faces.
# The full-screen view is the window manager's full-screen state: no frame, the screen covered
# exactly; the compact view leaves it, its frame at 50,50 whatever the window manager's frame is,
# and Tab returns to it without the window being hidden, laid out as its reference image shows.
# With 150 % text (Xft.dpi 144) the settings page, its frame at the clock face's left and 20,
# and its close button lie inside the screen; with a desktop panel along the bottom the page
# moves up to stand above it, as far as it fits; with one along the top (a dock window,
# dock_panel.py) the page's frame stands below it and inside the screen.
#
#   tests/e2e/run_first_frame.sh PATH-TO-ZUGWACHT REFERENCE-IMAGE [WINDOW-MANAGER]
#
# REFERENCE-IMAGE is the window at the start as the window tests render it (tests/golden).
# WINDOW-MANAGER is openbox (the default) or xfwm4; the checks are the same for both.
#
# first_frame.py holds the program at its first drawing (X DAMAGE) and takes the screen there;
# it logs every ConfigureNotify of the window from then on.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 || ! -x $1 || ! -f $2 || ! ${3:-openbox} =~ ^(openbox|xfwm4)$ ]]; then
  echo "usage: $0 PATH-TO-ZUGWACHT (an executable) REFERENCE-IMAGE [openbox|xfwm4]" >&2
  exit 2
fi
APP=$(realpath "$1")
REFERENCE=$(realpath "$2")
WM=${3:-openbox}
HERE=$(dirname "${BASH_SOURCE[0]}")

TEST_NAME=first_frame
# shellcheck source=tests/e2e/lib.sh
source "$HERE/lib.sh"
need_tools Xvfb "$WM" xprop xwininfo xev xrdb xdotool import convert compare timeout \
  /usr/bin/python3

readonly SCREEN_W=1366 SCREEN_H=768
# In the window: the clock face Pn_Haupt (360 x 448) in the middle, and in it the frame of the two
# faces, Pn_gelb, which the end of the switch lock colours.
readonly FACE_X=$((SCREEN_W / 2 - 180)) FACE_Y=$((SCREEN_H / 2 - 224))
readonly LOCK_FRAME="$((FACE_X + 8)),$((FACE_Y + 88)) $((FACE_X + 8 + 345)),$((FACE_Y + 88 + 151))"
# On the settings page: the yellow frame around its close button.
readonly CLOSE_BUTTON_FRAME="347x50+280+528"

step "starting Xvfb ${SCREEN_W}x${SCREEN_H} and $WM"
start_xvfb "$SCREEN_W" "$SCREEN_H"
start_window_manager "$WM"

step "starting $APP and holding it at its first frame"
rc=0
timeout 60 /usr/bin/python3 "$HERE/first_frame.py" "$WORK" "$APP" >"$WORK/watch.log" 2>&1 || rc=$?
app_pid=$(awk '$1 == "pid" {print $2}' "$WORK/watch.log")
[[ -n $app_pid ]] && started_pids+=("$app_pid")
((rc == 0)) || fail "the watcher failed (exit code $rc)"

read -r x y w h < <(awk '$1 == "first_frame" {print $2, $3, $4, $5}' "$WORK/watch.log")
step "first frame: ${w}x${h} at $x,$y"
[[ "$w x $h" == "$SCREEN_W x $SCREEN_H" ]] ||
  fail "the window should have the screen's size at its first frame, it has ${w}x${h}"

configures=$(grep -c '^configure ' "$WORK/watch.log" || true)
step "ConfigureNotify events after the first frame: $configures"
moved=$(awk -v g="$x $y $w $h" '$1 == "configure" && $2 " " $3 " " $4 " " $5 != g' "$WORK/watch.log")
[[ -z $moved ]] || fail "the window was moved or resized after its first frame: $moved"
settled=$(awk '$1 == "settled" {print $2, $3, $4, $5}' "$WORK/watch.log")
[[ $settled == "$x $y $w $h" ]] || fail "the settled window stands at $settled, not at $x $y $w $h"

step "the first frame is the reference image of the start, pixel for pixel"
# The window's part of the screen; its frame is the window manager's (its colour follows the
# focus) and part of the window may lie beyond the screen's edge.
crop_w=$((w < SCREEN_W - x ? w : SCREEN_W - x))
crop_h=$((h < SCREEN_H - y ? h : SCREEN_H - y))
for shot in first settled; do
  convert "$WORK/$shot.ppm" -crop "${crop_w}x${crop_h}+$x+$y" +repage "$WORK/$shot-window.png"
done
convert "$REFERENCE" -crop "${crop_w}x${crop_h}+0+0" +repage "$WORK/reference-window.png"
# Prints how many pixels differ between two images.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
differ=$(differing "$WORK/first-window.png" "$WORK/reference-window.png")
[[ $differ == 0 ]] || fail "$differ pixels of the first frame differ from the reference image"

step "the settled window differs from it only in the colour of the switch lock"
for shot in first settled; do
  convert "$WORK/$shot-window.png" -fill black -draw "rectangle $LOCK_FRAME" "$WORK/$shot-masked.png"
done
differ=$(differing "$WORK/first-masked.png" "$WORK/settled-masked.png")
[[ $differ == 0 ]] || fail "$differ pixels differ between the first frame and the settled window"

window=$(awk '$1 == "window" {print $2}' "$WORK/watch.log")
# The corner of the window's frame, the place Qt's move asks for: "X Y".
frame_corner() {
  local x y l t
  read -r x y _ _ < <(window_geometry "$1")
  read -r l _ t _ < <(frame_extents "$1")
  echo "$((x - l)) $((y - t))"
}
framed_at() { [[ $(frame_corner "$window") == "$1 $2" ]]; }

step "the window manager holds the window full screen: no frame, the screen covered exactly"
expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"

step "Tab: the compact view leaves the full-screen state, its frame at 50,50, inside the screen"
watch_structure "$window" "$WORK/structure.log"
sleep 0.5
xdo key --delay 50 Tab || fail "xdotool key Tab failed"
wait_for 10 not_in_full_screen "$window" || fail "the compact view is still full screen"
compact() { [[ $(window_geometry "$window") == *" 360 450" ]]; }
wait_for 10 compact || fail "the compact view is not 360 x 450: $(window_geometry "$window")"
wait_for 10 framed_at 50 50 ||
  fail "the compact view's frame stands at $(frame_corner "$window"), not at 50 50"
expect_inside_screen "$window" "$SCREEN_W" "$SCREEN_H"

step "Tab again: full screen again, laid out as its reference image shows, never hidden"
xdo key --delay 50 Tab || fail "xdotool key Tab failed"
expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"
back=$(dirname "$REFERENCE")/back_from_compact_${SCREEN_W}x${SCREEN_H}.png
masked_back() {
  grab "$WORK/back.png" &&
    convert "$WORK/back.png" -fill black -draw "rectangle $LOCK_FRAME" "$WORK/back-masked.png" &&
    [[ $(differing "$WORK/back-masked.png" "$WORK/back-reference.png") == 0 ]]
}
convert "$back" -fill black -draw "rectangle $LOCK_FRAME" "$WORK/back-reference.png"
wait_for 10 masked_back ||
  fail "$(differing "$WORK/back-masked.png" "$WORK/back-reference.png") pixels differ from $(basename "$back")"
! grep -E 'UnmapNotify|DestroyNotify' "$WORK/structure.log" ||
  fail "the window was hidden on the way between the views"

step "150 % text (Xft.dpi 144): the settings page framed at $FACE_X,20, its close button on screen"
kill "$app_pid"
gone() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 10 gone || fail "the program did not end"
echo 'Xft.dpi: 144' | xrdb -merge
"$APP" >"$WORK/app-large-text.log" 2>&1 &
started_pids+=($!)
window=$(xdo search --sync --onlyvisible --name '^Zugwacht$' | head -n1) ||
  fail "no window with 150 % text"
xdo windowactivate --sync "$window" || true
expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"
xdo key --delay 50 z || fail "xdotool key z failed"
page() { [[ $(window_geometry "$window") == *" 640 712" ]]; }
wait_for 10 page || fail "the settings page is not 640 x 712: $(window_geometry "$window")"
wait_for 10 framed_at "$FACE_X" 20 ||
  fail "the settings page's frame stands at $(frame_corner "$window"), not at $FACE_X 20"
expect_inside_screen "$window" "$SCREEN_W" "$SCREEN_H"
read -r x y _ _ < <(window_geometry "$window")
close_button() {
  grab "$WORK/page.png" &&
    convert "$WORK/page.png" -crop "${SCREEN_W}x${SCREEN_H}+$x+$y" +repage \
      -crop "$CLOSE_BUTTON_FRAME" +repage "$WORK/close-button.png" &&
    [[ $(differing "$WORK/close-button.png" "$WORK/close-button-reference.png") == 0 ]]
}
convert "$(dirname "$REFERENCE")/settings_page_${SCREEN_W}x${SCREEN_H}.png" \
  -crop "$CLOSE_BUTTON_FRAME" +repage "$WORK/close-button-reference.png"
wait_for 10 close_button || fail "the settings page's close button is not shown whole"

step "a desktop panel along the bottom: the settings page opens above it, as far as it fits"
# Return in a field moves to the close button, Return there closes the page.
xdo key --delay 300 Return Return || fail "xdotool key Return failed"
expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"
readonly PANEL_H=28
xev -geometry "${SCREEN_W}x${PANEL_H}+0+$((SCREEN_H - PANEL_H))" -name zugwacht-panel \
  -event structure >/dev/null 2>&1 &
bottom_panel=$!
started_pids+=("$bottom_panel")
panel=$(xdo search --sync --onlyvisible --name '^zugwacht-panel$' | head -n1) ||
  fail "the panel's window did not appear"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL \
  "0, 0, 0, $PANEL_H, 0, 0, 0, 0, 0, 0, 0, $((SCREEN_W - 1))"
work_area_left() {
  [[ $(xprop -root _NET_WORKAREA) == *"= 0, 0, $SCREEN_W, $((SCREEN_H - PANEL_H))"* ]]
}
wait_for 10 work_area_left || fail "$WM left no room for the panel: $(xprop -root _NET_WORKAREA)"
xdo windowactivate --sync "$window" || true
xdo key --delay 50 z || fail "xdotool key z failed"
wait_for 10 page || fail "the settings page is not 640 x 712: $(window_geometry "$window")"
read -r _ _ top bottom < <(frame_extents "$window")
above_panel=$((SCREEN_H - PANEL_H - 712 - top - bottom))
((above_panel < 0)) && above_panel=0
wait_for 10 framed_at "$FACE_X" "$above_panel" ||
  fail "the settings page's frame stands at $(frame_corner "$window"), not at $FACE_X $above_panel"

step "a desktop panel along the top: the page's frame below it and inside the screen"
# A window manager keeps a title bar out of a panel at the top; where the framed page is taller
# than the room below the panel (xfwm4's frame), the window is cut at the screen's lower edge.
xdo key --delay 300 Return Return || fail "xdotool key Return failed"
expect_full_screen "$window" "$SCREEN_W" "$SCREEN_H"
kill "$bottom_panel"
/usr/bin/python3 "$HERE/dock_panel.py" top "$PANEL_H" >"$WORK/top-panel.log" 2>&1 &
started_pids+=($!)
work_area_below() {
  [[ $(xprop -root _NET_WORKAREA) == *"= 0, $PANEL_H, $SCREEN_W, $((SCREEN_H - PANEL_H))"* ]]
}
wait_for 10 work_area_below || fail "$WM left no room for the top panel: $(xprop -root _NET_WORKAREA)"
xdo windowactivate --sync "$window" || true
xdo key --delay 50 z || fail "xdotool key z failed"
page_or_cut() { [[ $(window_geometry "$window") =~ \ 640\ ([0-9]+)$ ]] && ((BASH_REMATCH[1] <= 712)); }
wait_for 10 page_or_cut || fail "the settings page is not 640 wide: $(window_geometry "$window")"
wait_for 10 framed_at "$FACE_X" "$PANEL_H" ||
  fail "the settings page's frame stands at $(frame_corner "$window"), not at $FACE_X $PANEL_H"
expect_inside_screen "$window" "$SCREEN_W" "$SCREEN_H"
read -r x y _ _ < <(window_geometry "$window")
wait_for 10 close_button || fail "the settings page's close button is not shown whole below the panel"

passed=true
step "all checks passed"
