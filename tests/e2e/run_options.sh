#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options of the real program on a real X server with a window manager (Xvfb + openbox),
# driven by real X key events (xdotool). O opens the dialog "Optionen"; the keyboard ticks
# "Eine Taste für jede Seite" and "Zeitvorgabe für den nächsten Start merken" and Return presses
# OK; the program is killed (SIGKILL) as soon as the file is there, and the file holds the choice.
# The next start reads it: the first press may be Space, then Space does nothing and the real
# left and right Shift and Ctrl keys end only the move of their own side. Then the game saved as
# it goes: killed in the middle of a game and started again, the clock is on the screen first and
# the question to take the game up opens over it, a dialog of the clock's window; a second program
# started beside it says its game is not saved and leaves the first's journal alone.
#
#   tests/e2e/run_options.sh PATH-TO-ZUGWACHT
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
  echo "usage: $0 PATH-TO-ZUGWACHT (an executable)" >&2
  exit 2
fi
APP=$(realpath "$1")

TEST_NAME=options
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb openbox xprop xdotool import convert md5sum timeout /usr/bin/python3

readonly SCREEN_W=1366 SCREEN_H=768
# The clock face Pn_Haupt (360 x 448) in the middle of the full-screen window, and in it the
# sub-panels of White and Black (move time, remaining time, total time).
readonly FACE_X=$((SCREEN_W / 2 - 180)) FACE_Y=$((SCREEN_H / 2 - 224))
readonly WHITE_BOX="136x140+$((FACE_X + 16))+$((FACE_Y + 96))"
readonly BLACK_BOX="136x140+$((FACE_X + 204))+$((FACE_Y + 96))"
readonly OPTIONS_FILE="$XDG_CONFIG_HOME/Zugwacht/Zugwacht.conf"
export XDG_DATA_HOME="$WORK/data"
readonly JOURNAL="$XDG_DATA_HOME/Zugwacht/laufende-partie.txt"

app_pid=""
app_alive() { [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; }

key() {
  app_alive || fail "the program ended unexpectedly (before key $*)"
  xdo key --delay 80 "$@" || fail "xdotool key $* failed"
}

# One press and release of the key that carries KEYSYM, alone, through XTEST. xdotool would
# hold Shift_L down with Shift_R (and Control_L with Control_R) as the modifier it takes them for.
side_key() {
  app_alive || fail "the program ended unexpectedly (before key $1)"
  /usr/bin/python3 - "$1" <<'PY' || fail "could not press $1 through XTEST"
import ctypes, ctypes.util, sys
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
for f in (x11.XFlush, x11.XCloseDisplay):
    f.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(sys.argv[1].encode()))
if not display or not code:
    sys.exit(1)
xtst.XTestFakeKeyEvent(display, code, 1, 0)
xtst.XTestFakeKeyEvent(display, code, 0, 0)
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
  sleep 0.1
}

# Starts the program and waits for its window to have the keyboard focus.
start_app() {
  "$APP" >"$WORK/app-$1.log" 2>&1 &
  app_pid=$!
  started_pids+=("$app_pid")
  main_win=$(xdo search --sync --onlyvisible --name '^Zugwacht$' 2>/dev/null | head -n1) || true
  [[ -n $main_win ]] || fail "no visible window titled 'Zugwacht' within 10 s"
  has_focus "$main_win" || xdo windowfocus --sync "$main_win" || fail "the clock has no focus"
}

# REGION changes now, and again a moment later: its clock runs.
runs() {
  local before
  before=$(region "$1")
  wait_region_changes "$1" "$before" 5 || return 1
  sleep 0.3
  before=$(region "$1")
  wait_region_changes "$1" "$before" 5
}

# ---------------------------------------------------------------------------------------------
step "starting Xvfb ${SCREEN_W}x${SCREEN_H} and openbox"
start_xvfb "$SCREEN_W" "$SCREEN_H"
start_window_manager openbox

step "first start without an options file; O opens the dialog"
[[ ! -e $OPTIONS_FILE ]] || fail "an options file exists before the first start"
start_app first
key o
dialog=$(xdo search --sync --onlyvisible --name '^Optionen$' 2>/dev/null | head -n1) || true
[[ -n $dialog ]] || fail "the dialog 'Optionen' did not appear within 10 s"
has_focus "$dialog" || fail "the dialog did not get the keyboard focus"
[[ ! -e $OPTIONS_FILE ]] || fail "opening the dialog wrote the options file"

step "ticking two options with the keyboard, OK with Return, SIGKILL as soon as the file is there"
# The focus starts on the first box: Tab to the second, Space, Tab twice to the fourth, Space.
key Tab space Tab Tab space Return
wait_for 5 test -s "$OPTIONS_FILE" || fail "OK did not write $OPTIONS_FILE within 5 s"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
for line in GrosseUhren=false Seitentasten=true Toene=false ZeitvorgabeMerken=true \
  Zeit_Ph1=30:00; do
  grep -qx "$line" "$OPTIONS_FILE" || fail "$OPTIONS_FILE lacks the line $line: $(cat "$OPTIONS_FILE")"
done

# ---------------------------------------------------------------------------------------------
step "second start: the options hold; Space makes the first press, White's clock runs"
start_app second
key space
runs "$WHITE_BOX" || fail "Space did not start White's clock"

step "Space and right Shift do nothing while White's clock runs"
key space
side_key Shift_R
side_key Control_R
wait_region_stands "$BLACK_BOX" || fail "Black's clock runs after Space or a right-hand key"
runs "$WHITE_BOX" || fail "White's clock stopped after Space or a right-hand key"

step "left Shift ends White's move: Black's clock runs"
side_key Shift_L
runs "$BLACK_BOX" || fail "left Shift did not hand the move to Black"
wait_region_stands "$WHITE_BOX" || fail "White's clock still runs after left Shift"

step "left Ctrl does nothing for Black; right Ctrl ends Black's move"
side_key Control_L
wait_region_stands "$WHITE_BOX" || fail "White's clock runs after left Ctrl for Black"
side_key Control_R
runs "$WHITE_BOX" || fail "right Ctrl did not hand the move back to White"

step "the game saved as it goes: two presses, then SIGKILL"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
printf '[Optionen]\nPartieSichern=true\n' >"$OPTIONS_FILE"
start_app journal
key space
runs "$WHITE_BOX" || fail "Space did not start White's clock"
key space
runs "$BLACK_BOX" || fail "Space did not hand the move to Black"
wait_for 5 grep -q '^Stand' "$JOURNAL" || fail "no running state in $JOURNAL"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
cp "$JOURNAL" "$WORK/journal-at-kill.txt"

step "the next start: the clock is on the screen, the question over it, a dialog of the clock"
"$APP" >"$WORK/app-resume.log" 2>&1 &
app_pid=$!
started_pids+=("$app_pid")
question=$(xdo search --sync --onlyvisible --name '^Sicherheitsabfrage$' 2>/dev/null | head -n1) ||
  true
[[ -n $question ]] || fail "the question 'Sicherheitsabfrage' did not appear within 10 s"
main_win=$(xdo search --onlyvisible --name '^Zugwacht$' 2>/dev/null | head -n1) || true
[[ -n $main_win ]] || fail "the question appeared without the clock on the screen"
transient=$(xprop -id "$question" WM_TRANSIENT_FOR 2>/dev/null | awk '{print $NF}')
((transient == main_win)) ||
  fail "the question is a dialog of $transient, not of the clock's window $main_win"
read -r qx qy qw qh < <(window_geometry "$question")
read -r mx my mw mh < <(window_geometry "$main_win")
((qx >= mx && qy >= my && qx + qw <= mx + mw && qy + qh <= my + mh)) ||
  fail "the question ${qw}x${qh} at $qx,$qy is not over the clock ${mw}x${mh} at $mx,$my"
grab "$WORK/question.png"
has_focus "$question" || fail "the question has not the keyboard focus"

step "a second program beside it says its game is not saved and touches nothing"
"$APP" >"$WORK/app-second.log" 2>&1 &
second_pid=$!
started_pids+=("$second_pid")
# Its clock and its notice: two windows titled "Zugwacht".
second_shows_notice() {
  (($(xdotool search --onlyvisible --pid "$second_pid" --name '^Zugwacht$' 2>/dev/null |
    wc -l) >= 2))
}
wait_for 10 second_shows_notice || fail "the second program showed no notice beside its clock"
cmp -s "$JOURNAL" "$WORK/journal-at-kill.txt" || fail "the second program changed the journal"
kill -KILL "$second_pid"
wait "$second_pid" 2>/dev/null || true

step "Return answers the question"
xdo windowactivate --sync "$question" 2>/dev/null || true
key Return
wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Sicherheitsabfrage$' >/dev/null 2>&1" ||
  fail "the question did not close on Return"

passed=true
step "all steps passed"
