# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Pieces shared by the tests that run the real program on a real display server: a scratch
# folder, clean-up of every process they start, failure reports and an Xvfb of their own.
# Sourced by the test scripts after they set TEST_NAME (the prefix of their messages).

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      { echo "$TEST_NAME: missing tool '$tool' (run scripts/setup.sh)" >&2; exit 2; }
  done
}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zugwacht-$TEST_NAME.XXXXXX")
# The program's options file lies in the scratch folder, never in the home of whoever runs this.
export XDG_CONFIG_HOME="$WORK/config"
started_pids=()
passed=false

# Ends the processes this test started, the last started first.
cleanup() {
  local i pid
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
    pid=${started_pids[i]}
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  if $passed; then
    rm -rf "$WORK"
  else
    echo "$TEST_NAME: screenshots and logs kept in $WORK" >&2
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step() { echo "$TEST_NAME: $*"; }

# X clients with a time limit: a --sync that never comes true must not hang the test.
xdo() { timeout 10 xdotool "$@"; }
grab() { timeout 10 import -window root "$1"; }

fail() {
  echo "$TEST_NAME: FAILED: $*" >&2
  if [[ -n ${DISPLAY:-} ]]; then
    grab "$WORK/failure.png" 2>/dev/null || true
  fi
  local log
  for log in "$WORK"/*.log; do
    [[ -s $log ]] || continue
    echo "---- $(basename "$log") ----" >&2
    tail -n 40 "$log" >&2
  done
  exit 1
}

shot_no=0
# A fingerprint of a region of the screen (GEOMETRY as WxH+X+Y); each call keeps its screenshot.
region() {
  shot_no=$((shot_no + 1))
  local png="$WORK/shot-$shot_no.png"
  grab "$png" || { echo "$TEST_NAME: no screenshot" >&2; return 1; }
  convert "$png" -crop "$1" +repage rgb:- | md5sum | cut -d' ' -f1
}

# Waits up to SECONDS for REGION to look different from FINGERPRINT.
wait_region_changes() {
  local geometry=$1 before=$2 seconds=$3 end
  end=$((SECONDS + seconds))
  while ((SECONDS < end)); do
    [[ $(region "$geometry") != "$before" ]] && return 0
    sleep 0.2
  done
  return 1
}

# Waits up to SECONDS for COMMAND to succeed, trying every tenth of a second.
wait_for() {
  local seconds=$1 end
  shift
  end=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# Starts Xvfb with a screen of WIDTH x HEIGHT on a free display and exports DISPLAY; Qt's X11
# platform is chosen and nothing of the caller's Wayland session leaks in.
start_xvfb() {
  local width=$1 height=$2
  # -displayfd lets the server pick a free display itself and tell its number when it is ready.
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  started_pids+=($!)
  exec 3>&-
  wait_for 10 test -s "$WORK/display" || fail "Xvfb gave no display number within 10 s"
  DISPLAY=":$(head -n1 "$WORK/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  step "display $DISPLAY"
}

# --- the window's state on an X server (X11 with a window manager, or Xwayland) -------------

# Waits up to 8 s for REGION to stand still: the same in two screenshots 1.5 s apart. A running
# clock changes every second, so it never passes; a key that arrives late on a busy machine
# still does.
wait_region_stands() {
  local geometry=$1 a b end
  end=$((SECONDS + 8))
  b=$(region "$geometry")
  while ((SECONDS < end)); do
    a=$b
    sleep 1.5
    b=$(region "$geometry")
    [[ $a == "$b" ]] && return 0
  done
  return 1
}

# Waits up to 5 s for WINDOW to hold the keyboard focus.
has_focus() {
  local end=$((SECONDS + 5))
  while ((SECONDS < end)); do
    [[ $(xdo getwindowfocus 2>/dev/null) == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Whether a window manager has taken the screen (EWMH: it names its check window on the root).
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts the window manager NAME (openbox or xfwm4) on the X server and waits until it has taken
# the screen.
start_window_manager() {
  local name=$1
  case $name in
    openbox) openbox --sm-disable >"$WORK/openbox.log" 2>&1 & ;;
    xfwm4)
      # xfwm4 reads its settings through xfconf, a D-Bus service: it gets a session bus of its
      # own, which the program does not see. Without compositing, what the program draws is on
      # the screen at once, as the screenshots expect; no accessibility bus for it either.
      need_tools dbus-daemon
      dbus-daemon --session --nofork --print-address >"$WORK/bus" 2>"$WORK/dbus.log" &
      started_pids+=($!)
      wait_for 10 test -s "$WORK/bus" || fail "the window manager's session bus did not start"
      DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus") NO_AT_BRIDGE=1 \
        xfwm4 --compositor=off --sm-client-disable >"$WORK/xfwm4.log" 2>&1 &
      ;;
    *) fail "unknown window manager '$name' (openbox or xfwm4)" ;;
  esac
  started_pids+=($!)
  wait_for 10 wm_ready || fail "$name did not take the screen within 10 s"
}

# Whether the X window WIN is in the window manager's full-screen state.
in_full_screen() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
not_in_full_screen() { ! in_full_screen "$1"; }

# The X window's place on the screen and its size: "X Y WIDTH HEIGHT".
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# The window manager's frame around the X window: "LEFT RIGHT TOP BOTTOM" (none: 0 0 0 0).
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' 'NF == 2 {print $2}' |
    tr -d ',')
  echo "${extents:-0 0 0 0}"
}

# Whether the X window WIN, frame and all, lies inside the WIDTH x HEIGHT screen.
inside_screen() {
  local win=$1 width=$2 height=$3 x y w h l r t b
  read -r x y w h < <(window_geometry "$win")
  read -r l r t b < <(frame_extents "$win")
  ((x - l >= 0 && y - t >= 0 && x + w + r <= width && y + h + b <= height))
}

# Waits until the X window WIN, frame and all, lies inside the WIDTH x HEIGHT screen: a window
# manager may report the state it left before it applies the size the window asks for.
expect_inside_screen() {
  local win=$1 width=$2 height=$3 x y w h
  wait_for 10 inside_screen "$win" "$width" "$height" && return
  read -r x y w h < <(window_geometry "$win")
  fail "the window ${w}x${h} at $x,$y with its frame ($(frame_extents "$win")) reaches beyond the ${width}x${height} screen"
}

# Whether the X window WIN stands at the top-left corner with the size WIDTH x HEIGHT.
covers() { [[ $(window_geometry "$1") == "0 0 $2 $3" ]]; }

# Waits until the X window WIN is in the full-screen state and covers the WIDTH x HEIGHT screen
# exactly, with no frame.
expect_full_screen() {
  local win=$1 width=$2 height=$3
  wait_for 10 in_full_screen "$win" ||
    fail "the window is not full screen: $(xprop -id "$win" _NET_WM_STATE)"
  wait_for 10 covers "$win" "$width" "$height" ||
    fail "the full-screen window stands at $(window_geometry "$win")"
  [[ $(frame_extents "$win") == "0 0 0 0" ]] ||
    fail "the full-screen window has a frame: $(frame_extents "$win")"
}

# Logs the X window's structure events (map, unmap, configure) into FILE from now on.
watch_structure() {
  xev -id "$1" -event structure >"$2" 2>&1 &
  started_pids+=($!)
}
