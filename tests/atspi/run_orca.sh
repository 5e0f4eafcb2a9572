#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind player hears: the real program under a real X server (Xvfb with openbox) and the
# real screen reader Orca on a session bus of their own with the accessibility bus of
# at-spi2-core. Orca speaks through a silent speech server (orca_silent.py); what it says is read
# from its debug log by orca_check.py beside this script.
#
#   tests/atspi/run_orca.sh PATH-TO-ZUGWACHT
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
  echo "usage: $0 PATH-TO-ZUGWACHT" >&2
  exit 2
fi
APP=$(realpath "$1")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's Orca belongs to the system's Python, whatever python3 comes first on the path.
PYTHON=/usr/bin/python3

TEST_NAME=orca
# shellcheck source=../e2e/lib.sh
source "$HERE/../e2e/lib.sh"
need_tools Xvfb openbox xdotool dbus-run-session timeout orca
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "orca: at-spi2-core is missing (run scripts/setup.sh)" >&2; exit 2; }

start_xvfb 1366 768
start_window_manager openbox
unset AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Orca's settings and customizations lie in the scratch folder; its own words are English.
export XDG_DATA_HOME="$WORK/data" LANG=C.UTF-8 LANGUAGE=
mkdir -p "$XDG_DATA_HOME/orca"
cp "$HERE/orca_silent.py" "$XDG_DATA_HOME/orca/orca-customizations.py"
# The session bus ends with the checks, and with it Orca and the accessibility bus.
timeout 150 dbus-run-session -- bash -c '
  orca --debug-file="$1/orca-debug.txt" >"$1/orca.log" 2>&1 &
  "$2" "$3/orca_check.py" "$4" "$1/orca-debug.txt"
  status=$?
  kill %1 2>/dev/null
  exit $status' orca "$WORK" "$PYTHON" "$HERE" "$APP"
passed=true
