#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test: the real program under a real X server (Xvfb, no window manager), driven by
# real X key and mouse events (xdotool, through the XTEST extension). What the clock shows is
# read from screenshots of the screen.
#
#   tests/e2e/run_e2e.sh PATH-TO-ZUGWACHT
#
# Exits 0 when every step passed; otherwise names the failed step, shows the program's output
# and keeps the screenshots in a folder whose name it prints.
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
  echo "usage: $0 PATH-TO-ZUGWACHT (an executable)" >&2
  exit 2
fi
APP=$(realpath "$1")

TEST_NAME=e2e
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb xdotool import convert md5sum timeout

# The screen, and where the clock face lies on it. At start the window fills the screen and
# centres the face Pn_Haupt (360 x 448) on it.
readonly SCREEN_W=1366 SCREEN_H=768
readonly FACE_X=$((SCREEN_W / 2 - 180)) FACE_Y=$((SCREEN_H / 2 - 224))
# Inside the face: the sub-panels of White and Black (move time, remaining time, total time).
readonly WHITE_BOX="136x140+$((FACE_X + 16))+$((FACE_Y + 96))"
readonly BLACK_BOX="136x140+$((FACE_X + 204))+$((FACE_Y + 96))"
# The button "Info" (button bar at 8,360 of the face; the button at 200,34 in it, 37 x 20).
readonly INFO_BTN_X=$((FACE_X + 8 + 200 + 18)) INFO_BTN_Y=$((FACE_Y + 360 + 34 + 10))
# The info panel lies where the face is; its button "Schließen" is at 232,392 in it, 75 x 25.
readonly CLOSE_BTN_X=$((FACE_X + 232 + 37)) CLOSE_BTN_Y=$((FACE_Y + 392 + 12))
# "Ende [Escape]" (Bt_Ende): 240,34 and 92 x 20 in the button bar.
readonly END_BTN_X=$((FACE_X + 8 + 240 + 46)) END_BTN_Y=$((FACE_Y + 360 + 34 + 10))
# A pixel of the face's own frame, covered by the info panel while that is shown.
readonly FRAME_PX="1x1+$((FACE_X + 3))+$((FACE_Y + 240))"
# A spot of the window's bare surface, away from every panel.
readonly BARE_X=100 BARE_Y=$((SCREEN_H - 40))

app_pid=""

app_alive() { [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; }
require_alive() { app_alive || fail "the program ended unexpectedly ($*)"; }

focus_main() {
  xdo windowfocus --sync "$main_win" || fail "cannot focus the clock window"
}

key() {
  require_alive "before key $*"
  xdo key --delay 50 "$@" || fail "xdotool key $* failed"
}

click_at() {
  require_alive "before a click at $1,$2"
  xdo mousemove --sync "$1" "$2" click "${3:-1}" || fail "xdotool could not click at $1,$2"
}

# Waits up to 10 s for the question box "Sicherheitsabfrage" and prints its window id.
wait_question_box() {
  xdo search --sync --onlyvisible --name '^Sicherheitsabfrage$' 2>/dev/null | head -n1 || true
}

question_box_gone() {
  local end=$((SECONDS + 5))
  while ((SECONDS < end)); do
    xdo search --onlyvisible --name '^Sicherheitsabfrage$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# ---------------------------------------------------------------------------------------------
step "starting Xvfb ${SCREEN_W}x${SCREEN_H}"
start_xvfb "$SCREEN_W" "$SCREEN_H"

step "starting $APP"
"$APP" >"$WORK/app.log" 2>&1 &
app_pid=$!
started_pids+=("$app_pid")

main_win=$(timeout 15 xdotool search --sync --onlyvisible --name '^Zugwacht$' 2>/dev/null |
  head -n1) || true
[[ -n $main_win ]] || fail "no visible window titled 'Zugwacht' within 15 s"
step "window $main_win is shown"

# Without a window manager nobody else gives the window the keyboard focus: it takes it itself.
has_focus "$main_win" || fail "the clock window did not take the keyboard focus at start"
read -r win_w win_h < <(timeout 10 xwininfo -id "$main_win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[[ "$win_w x $win_h" == "$SCREEN_W x $SCREEN_H" ]] ||
  fail "the window should fill the screen at start, it is ${win_w}x${win_h}"

# ---------------------------------------------------------------------------------------------
step "space starts the clock; White's time runs"
white=$(region "$WHITE_BOX")
key space
wait_region_changes "$WHITE_BOX" "$white" 5 || fail "space did not start the clock"
sleep 0.3
white=$(region "$WHITE_BOX")
wait_region_changes "$WHITE_BOX" "$white" 5 || fail "White's time does not run after the start"

step "p pauses: the time stands"
key p
wait_region_stands "$WHITE_BOX" || fail "White's time still runs after p"

step "p again resumes: the time runs again"
key p
white=$(region "$WHITE_BOX")
wait_region_changes "$WHITE_BOX" "$white" 5 || fail "White's time does not run again after the second p"

step "a left click on the bare window switches to Black"
black=$(region "$BLACK_BOX")
click_at "$BARE_X" "$BARE_Y" 1
wait_region_changes "$BLACK_BOX" "$black" 5 || fail "a click on the bare window did not switch"
sleep 0.3
black=$(region "$BLACK_BOX")
wait_region_changes "$BLACK_BOX" "$black" 5 || fail "Black's time does not run after the click"
wait_region_stands "$WHITE_BOX" || fail "White's time still runs after the switch to Black"

# ---------------------------------------------------------------------------------------------
step "the button Info shows the info panel over the face"
frame=$(region "$FRAME_PX")
click_at "$INFO_BTN_X" "$INFO_BTN_Y"
wait_region_changes "$FRAME_PX" "$frame" 5 || fail "the info panel did not appear after a click on Info"

step "the button Schließen hides it again"
click_at "$CLOSE_BTN_X" "$CLOSE_BTN_Y"
end=$((SECONDS + 3))
until [[ $(region "$FRAME_PX") == "$frame" ]]; do
  ((SECONDS < end)) || fail "the face did not come back after a click on Schließen"
  sleep 0.2
done

# ---------------------------------------------------------------------------------------------
step "Escape opens the question box 'Sicherheitsabfrage'; Enter answers with its default, No"
focus_main
key Escape
box=$(wait_question_box)
[[ -n $box ]] || fail "the question box 'Sicherheitsabfrage' did not appear within 10 s"
has_focus "$box" || fail "the question box did not get the keyboard focus"
key Return
question_box_gone || fail "the question box stayed open after Enter"
sleep 1
require_alive "after answering No"

step "the button Ende, answered Ja (Alt+J): the program ends with exit code 0"
focus_main
click_at "$END_BTN_X" "$END_BTN_Y"
box=$(wait_question_box)
[[ -n $box ]] || fail "the question box 'Sicherheitsabfrage' did not appear within 10 s"
has_focus "$box" || fail "the question box did not get the keyboard focus"
key alt+j
end=$((SECONDS + 10))
while app_alive && ((SECONDS < end)); do sleep 0.1; done
app_alive && fail "the program still runs 10 s after the answer Ja"
rc=0
wait "$app_pid" || rc=$?
app_pid=""
((rc == 0)) || fail "the program ended with exit code $rc, expected 0"

passed=true
step "all steps passed"
