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

TEST_NAME=atspi
# shellcheck source=../e2e/lib.sh
source "$HERE/../e2e/lib.sh"
need_tools Xvfb xdotool dbus-run-session timeout
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "atspi: at-spi2-core is missing (run scripts/setup.sh)" >&2; exit 2; }
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "atspi: python3-pyatspi is missing (run scripts/setup.sh)" >&2; exit 2; }

start_xvfb 1366 768
unset AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A session bus of its own: the accessibility bus (at-spi-bus-launcher, started by the session
# bus when first asked for) and its registry end with it.
timeout 120 dbus-run-session -- "$PYTHON" "$HERE/atspi_check.py" "$APP" "$@"
passed=true
