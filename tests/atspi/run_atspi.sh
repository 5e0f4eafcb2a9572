#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader receives: the real program under a real X server (Xvfb, xcb platform), on
# its own session bus with the accessibility bus of at-spi2-core, read with pyatspi. The checks
# themselves are in atspi_check.py beside this script.
#
#   tests/atspi/run_atspi.sh PATH-TO-ZUGWACHT [--log]
#
# --log prints every accessibility event the program raises instead of checking.
set -euo pipefail

if [[ $# -lt 1 || ! -x $1 ]]; then
  echo "usage: $0 PATH-TO-ZUGWACHT [--log]" >&2
  exit 2
fi
APP=$(realpath "$1")
shift
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's pyatspi belongs to the system's Python, whatever python3 comes first on the path.
PYTHON=/usr/bin/python3

for tool in Xvfb xdotool dbus-run-session timeout; do
  command -v "$tool" >/dev/null || { echo "atspi: missing tool '$tool' (run scripts/setup.sh)" >&2; exit 2; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "atspi: at-spi2-core is missing (run scripts/setup.sh)" >&2; exit 2; }
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "atspi: python3-pyatspi is missing (run scripts/setup.sh)" >&2; exit 2; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zugwacht-atspi.XXXXXX")
xvfb_pid=""
cleanup() {
  if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# -displayfd lets the server pick a free display itself and tell its number when it is ready.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s $WORK/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; echo "atspi: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[[ -s $WORK/display ]] || { echo "atspi: Xvfb gave no display number within 10 s" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$WORK/display")"
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A session bus of its own: the accessibility bus (at-spi-bus-launcher, started by the session
# bus when first asked for) and its registry end with it.
timeout 120 dbus-run-session -- "$PYTHON" "$HERE/atspi_check.py" "$APP" "$@"
