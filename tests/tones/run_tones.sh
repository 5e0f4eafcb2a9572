#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tones heard through a real sound server: starts PulseAudio with a null sink in a private
# runtime folder and records the sink's monitor with parec while the real window's clock runs
# (tone_driver: 3:20 at 100 ms a second; the low-time mark 18 s and zero 20 s after the press),
# with tones on and with tones off. The driver is placed beside the program in an installed
# tree (cmake --install), so that it finds the tones' module where the installed program does.
# The recordings (analyse_tones.py): with tones on the low-time tone is heard when the mark is
# crossed and the time-up tone at zero, nothing while the time is far from the mark; with tones
# off nothing at all, and Qt Multimedia is not loaded. Without a sound server the clock keeps
# its pace. The program itself does not link Qt Multimedia.
#
#   tests/tones/run_tones.sh TONE_DRIVER PROGRAM
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 TONE_DRIVER PROGRAM" >&2
  exit 2
fi
driver=$1
program=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rate=22050

# Qt Multimedia 6.4 keeps a few objects of the audio sinks that QSoundEffect makes (about 1 to
# 3 KB, wholly inside the library) until the process ends; where sounds are played, the leak
# check of a sanitizer build is left to the window tests, which play through a recording player
# instead. Without a sound device no sink is made, and the leak check stays on.
asan_options=${ASAN_OPTIONS:-}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d "${TMPDIR:-/tmp}/zugwacht-tones.XXXXXX")
pulse_pid=""
cleanup() {
  [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "tones: FAILED: $*" >&2
  failures=$((failures + 1))
}

echo "tones: the program does not link Qt Multimedia"
if ldd "$program" | grep -q 'libQt6Multimedia'; then
  fail "$program links Qt Multimedia: $(ldd "$program" | grep Multimedia)"
fi

echo "tones: cmake --install into a scratch prefix, the driver beside the program"
cmake --install "$(dirname "$driver")" --prefix "$work/prefix" >"$work/install.log"
cp "$driver" "$work/prefix/games/"
driver=$work/prefix/games/$(basename "$driver")
module=$(find "$work/prefix" -name 'libzugwacht_tones.so')
[[ -n $module ]] || fail "the tones' module is not installed"

echo "tones: PulseAudio with a null sink"
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
socket=$work/runtime/native
# As root PulseAudio warns and runs on in this per-user mode; -n: no default configuration.
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
  --load="module-null-sink sink_name=zugwacht_null rate=$rate" \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
  --log-target=stderr >"$work/pulse.log" 2>&1 &
pulse_pid=$!
export PULSE_SERVER=unix:$socket
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  cat "$work/pulse.log" >&2
  fail "PulseAudio did not start"
  exit 1
fi

# Runs the driver with tones $1 while the sink's monitor is recorded.
record() {
  local mode=$1 rec_pid
  parec -d zugwacht_null.monitor --format=s16le --rate=$rate --channels=1 --raw --latency-msec=20 \
    >"$work/$mode.raw" 2>"$work/parec-$mode.log" &
  rec_pid=$!
  sleep 0.5
  if ! timeout 60 "$driver" "$mode" >"$work/$mode.txt" 2>"$work/driver-$mode.log"; then
    cat "$work/driver-$mode.log" >&2
    fail "the driver with tones $mode failed"
  fi
  sleep 0.3
  kill "$rec_pid"
  date +%s%3N >"$work/$mode.end"
  wait "$rec_pid" 2>/dev/null || true
}

for mode in on off; do
  echo "tones: the clock runs past the mark and zero with tones $mode, the sink recorded"
  record "$mode"
  python3 "$here/analyse_tones.py" "$mode" "$work/$mode.raw" "$rate" "$(cat "$work/$mode.end")" \
    "$work/$mode.txt" || fail "what was heard with tones $mode"
done
grep -qx 'multimedia loaded' "$work/on.txt" || fail "tones on did not load Qt Multimedia"
if grep -q '^box ' "$work/on.txt"; then fail "with a sound device: $(grep '^box ' "$work/on.txt")"; fi

# No sound server: the tones are silent, the clock keeps its pace (the 20 clock seconds from the
# mark to zero take 2 s of real time, not more than 3), the player is told so in German, nothing
# of Qt Multimedia's reaches standard error, and the program ends normally, without a leak.
echo "tones: tones on without a sound server"
if PULSE_SERVER=unix:$work/no-server ASAN_OPTIONS=$asan_options \
  timeout 60 "$driver" on >"$work/none.txt" 2>"$work/driver-none.log"; then
  awk '$1 == "mark" {m = $2} $1 == "zero" {z = $2}
       END {if (!m || !z || z - m > 3000) {print "mark to zero: " (z - m) " ms"; exit 1}}' \
    "$work/none.txt" || fail "without a sound server the clock did not keep its pace"
  told=$(grep -c '^box Für die Töne ist kein Gerät zur Tonausgabe zu finden.' "$work/none.txt" || true)
  [[ $told == 1 ]] || fail "without a sound server the player was told $told times: $(cat "$work/none.txt")"
  if grep -Eiq 'pulse|audio|multimedia' "$work/driver-none.log"; then
    fail "Qt Multimedia on standard error: $(cat "$work/driver-none.log")"
  fi
else
  cat "$work/driver-none.log" >&2
  fail "the driver with tones on and no sound server failed"
fi
grep -qx 'multimedia not-loaded' "$work/off.txt" || fail "tones off loaded Qt Multimedia"

if ((failures)); then
  echo "tones: FAILED ($failures)"
  exit 1
fi
echo "tones: all checks passed"
