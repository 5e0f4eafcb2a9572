#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Zugwacht as a desktop program from a finished build: what `cmake --install` puts into
# a scratch prefix, that the desktop entry and the metadata validate, that the Debian package
# holds the same files, and the command line (--version, --help without a display, an unknown
# option).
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
  bin/zugwacht
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man6/zugwacht.6
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done

echo "desktop: cmake --install into a scratch prefix"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
for f in "${expected[@]}"; do
  [[ -s $work/prefix/$f ]] || fail "not installed: $f"
done
(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.txt"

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
  for p in qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n libqt6widgets6; do
    [[ $depends == *"$p"* ]] || fail "the package does not depend on $p"
  done
  [[ $(dpkg-deb -f "${deb[0]}" Recommends) == *qt6-wayland* ]] ||
    fail "the package does not recommend qt6-wayland"
else
  fail "no package zugwacht_${version}_*.deb"
fi

echo "desktop: the command line, without a display"
app=$work/prefix/bin/zugwacht
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[[ $("${nodisplay[@]}" "$app" --version) == "Zugwacht $version" ]] || fail "--version"
"${nodisplay[@]}" "$app" --help >"$work/help.txt" || fail "--help exits with $?"
grep -q -- '--version' "$work/help.txt" || fail "--help does not list the options"
rc=0
"${nodisplay[@]}" "$app" --gibt-es-nicht >"$work/out.txt" 2>"$work/err.txt" || rc=$?
[[ $rc -ne 0 && ! -s $work/out.txt ]] && grep -q -- '--help' "$work/err.txt" ||
  fail "an unknown option: exit code $rc, the usage belongs on standard error"

if ((failures)); then
  echo "desktop: FAILED ($failures)"
  exit 1
fi
echo "desktop: all checks passed"
