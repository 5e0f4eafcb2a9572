#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Zugwacht as a desktop program from a finished build: what `cmake --install` puts into
# a scratch prefix, that the desktop entry and the metadata validate, that the Debian package
# holds the same files, and the command line (--version, --help and an option of Qt's without
# its value, without a display; a failed start of the window system: exit code 1 and a German
# line; an unknown option and Qt's own options under Xvfb).
#
#   tests/desktop/check_desktop.sh BUILD_DIR VERSION
set -euo pipefail

if [[ $# -ne 2 || ! -f $1/CPackConfig.cmake ]]; then
  echo "usage: $0 BUILD_DIR VERSION (a configured and built build folder)" >&2
  exit 2
fi
build=$(realpath "$1")
version=$2
id=de.zugwacht.Zugwacht

work=$(mktemp -d "${TMPDIR:-/tmp}/zugwacht-desktop.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "desktop: FAILED: $*" >&2
  failures=$((failures + 1))
}

expected=(
  games/zugwacht
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man6/zugwacht.6.gz
  share/doc/zugwacht/copyright
  share/doc/zugwacht/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done

echo "desktop: cmake --install into a scratch prefix"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
for f in "${expected[@]}"; do
  [[ -s $work/prefix/$f ]] || fail "not installed: $f"
done
# The tones' module, in the library folder of the prefix (lib/ or lib/<multiarch>/).
[[ -n $(find "$work/prefix" -path '*/lib*/zugwacht/modules/libzugwacht_tones.so') ]] ||
  fail "not installed: the tones' module libzugwacht_tones.so"
(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.txt"

echo "desktop: the manual page, the copyright file, no placeholder addresses"
man=$work/prefix/share/man/man6/zugwacht.6.gz
# gzip -9n: the best compression, without the file's name and time stamp.
[[ $(file -b "$man") == "gzip compressed data, max compression, from Unix, original size"* ]] ||
  fail "the manual page is not compressed with gzip -9n: $(file -b "$man")"
zcat "$man" | grep -q '^\.TH ZUGWACHT 6' || fail "the compressed manual page"
copyright=$work/prefix/share/doc/zugwacht/copyright
for line in "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "Files: *" "Copyright: 2026 Zugwacht-Team" "License: GPL-3.0+" \
  ' License version 3 can be found in "/usr/share/common-licenses/GPL-3".'; do
  grep -qxF -- "$line" "$copyright" || fail "the copyright file lacks: $line"
done
if grep -rlE 'example\.(org|com|net)' "$work/prefix"; then
  fail "placeholder addresses in the files above"
fi

echo "desktop: desktop-file-validate and appstreamcli validate"
desktop-file-validate "$work/prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "metadata"; }
grep -q "<release version=\"$version\"" "$work/prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata's release is not $version"

echo "desktop: cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=("$work"/package/zugwacht_"$version"_*.deb)
if [[ -f ${deb[0]} ]]; then
  dpkg-deb -c "${deb[0]}" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort >"$work/packaged.txt"
  diff -u "$work/installed.txt" "$work/packaged.txt" || fail "the package holds other files than the install"
  [[ $(dpkg-deb -f "${deb[0]}" Section) == games ]] || fail "package section"
  depends=$(dpkg-deb -f "${deb[0]}" Depends)
  for p in qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6dbus6 \
    libqt6multimedia6; do
    [[ $depends == *"$p"* ]] || fail "the package does not depend on $p"
  done
  [[ $(dpkg-deb -f "${deb[0]}" Recommends) == *qt6-wayland* ]] ||
    fail "the package does not recommend qt6-wayland"
  dpkg-deb -f "${deb[0]}" | grep -E 'example\.(org|com|net)' && fail "placeholder addresses in the package's fields"
  if command -v lintian >/dev/null; then
    # Errors only: this build carries the sanitizers and no hardening flags (the release build
    # of scripts/package.sh does). A maintainer without an address is the one error expected:
    # the project has none to give.
    lintian --fail-on none --suppress-tags malformed-contact "${deb[0]}" >"$work/lintian.txt" 2>&1 || true
    if grep '^E:' "$work/lintian.txt"; then
      fail "lintian reports errors"
    fi
    # The tones' module is private to the program: no ldconfig in the package's scripts.
    if grep 'maintscript-calls-ldconfig' "$work/lintian.txt"; then
      fail "the package's scripts call ldconfig"
    fi
  fi
else
  fail "no package zugwacht_${version}_*.deb"
fi

echo "desktop: the command line, without a display"
app=$work/prefix/games/zugwacht
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[[ $("${nodisplay[@]}" "$app" --version) == "Zugwacht $version" ]] || fail "--version"
"${nodisplay[@]}" "$app" --help >"$work/help.txt" || fail "--help exits with $?"
grep -q -- '--version' "$work/help.txt" || fail "--help does not list the options"
"${nodisplay[@]}" "$app" -platform xcb -session x --help >/dev/null ||
  fail "--help among Qt's options exits with $?"

# Runs the program with the given environment (NAME=VALUE ..., up to --) and arguments and
# checks its exit code and that its standard error holds the given German line, with nothing of
# Qt's advice to reinstall and no core dump.
ends_with() {
  local code=$1 line=$2 rc=0 env=()
  shift 2
  while [[ $1 != -- ]]; do env+=("$1"); shift; done
  shift
  (cd "$work" && ulimit -c unlimited 2>/dev/null; "${nodisplay[@]}" "${env[@]}" \
    XDG_RUNTIME_DIR="$work/runtime" "$app" "$@") >"$work/out.txt" 2>"$work/err.txt" || rc=$?
  ((rc == code)) || fail "zugwacht $*: exit code $rc, not $code: $(cat "$work/err.txt")"
  grep -qF -- "$line" "$work/err.txt" || fail "zugwacht $*: no line '$line': $(cat "$work/err.txt")"
  ! grep -qi 'reinstall' "$work/err.txt" || fail "zugwacht $*: Qt's advice to reinstall"
  [[ ! -s $work/out.txt ]] || fail "zugwacht $*: wrote to standard output"
}
mkdir -m 700 "$work/runtime"
echo "desktop: an option of Qt's without its value"
ends_with 2 "zugwacht: Der Option -style fehlt ihr Wert." -- -style
ends_with 2 "zugwacht: Der Option -platform fehlt ihr Wert." -- -reverse -platform
echo "desktop: where the window system cannot be reached: exit code 1 and a German line"
ends_with 1 "zugwacht: Kein X-Server erreichbar" --
ends_with 1 'zugwacht: Keine Verbindung zum X-Server „:59“.' -- -display :59
ends_with 1 'zugwacht: Die Qt-Plattform „bogus“ gibt es nicht.' -- -platform bogus
ends_with 1 "zugwacht: Kein Wayland-Compositor erreichbar" WAYLAND_DISPLAY=zugwacht-keiner -- \
  -platform wayland
ends_with 1 "zugwacht: Kein Wayland-Compositor erreichbar" -- -platform wayland
if compgen -G "$work/core*" >/dev/null; then fail "a failed start left a core dump"; fi

echo "desktop: Qt's own options start the clock (Xvfb)"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
xdisplay=":$(head -n1 "$work/display")"
# Starts the program with the given environment (DISPLAY=... or none) and arguments, waits
# for its window, then ends it.
starts_with() {
  local env_display=$1 pid win
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $env_display XDG_RUNTIME_DIR="$work/runtime" \
    "$app" "$@" >"$work/qt-options.log" 2>&1 &
  pid=$!
  win=$(DISPLAY=$xdisplay timeout 20 xdotool search --sync --onlyvisible --name '^Zugwacht$' |
    head -n1) || true
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  else
    cat "$work/qt-options.log" >&2
  fi
  [[ -n $win ]] || fail "zugwacht $* shows no window"
}
# The screen, 2 s after the program with the given arguments has shown its window (the design's
# switch lock has ended by then), as FILE.
screen_with() {
  local file=$1 pid win
  shift
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_STYLE_OVERRIDE DISPLAY="$xdisplay" \
    XDG_RUNTIME_DIR="$work/runtime" "$app" "$@" >"$work/screen.log" 2>&1 &
  pid=$!
  win=$(DISPLAY=$xdisplay timeout 20 xdotool search --sync --onlyvisible --name '^Zugwacht$' |
    head -n1) || true
  [[ -n $win ]] && sleep 2 && DISPLAY=$xdisplay timeout 10 import -window root "$file"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [[ -s $file ]] || fail "zugwacht $* shows no window"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
if [[ $xdisplay != ":" ]]; then
  starts_with "" -platform xcb -display "$xdisplay" -reverse
  starts_with "DISPLAY=$xdisplay" -style Fusion
  starts_with "DISPLAY=$xdisplay" -session x
  rc=0
  DISPLAY=$xdisplay XDG_RUNTIME_DIR="$work/runtime" "$app" --gibt-es-nicht >"$work/out.txt" \
    2>"$work/err.txt" || rc=$?
  [[ $rc -eq 2 && ! -s $work/out.txt ]] && grep -q -- '--help' "$work/err.txt" ||
    fail "an unknown option: exit code $rc, the usage belongs on standard error"
  echo "desktop: -style chooses the style, -reverse leaves the design's layout"
  screen_with "$work/plain.png"
  screen_with "$work/windows.png" -style Windows
  screen_with "$work/reverse.png" -reverse
  [[ $(differing "$work/plain.png" "$work/windows.png") != 0 ]] ||
    fail "-style Windows looks like the Fusion style"
  [[ $(differing "$work/plain.png" "$work/reverse.png") == 0 ]] ||
    fail "-reverse changes $(differing "$work/plain.png" "$work/reverse.png") pixels"
else
  fail "Xvfb did not start: $(cat "$work/xvfb.log")"
fi

if ((failures)); then
  echo "desktop: FAILED ($failures)"
  exit 1
fi
echo "desktop: all checks passed"
