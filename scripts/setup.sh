#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Zugwacht needs on Debian 12 (only the packages that are missing), then
# configures and builds it.
#
#   scripts/setup.sh [--sanitize] [--werror] [--no-bench] [--no-tests] [--package] [--fuzz]
#                    BUILD_DIR
#
#   --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer, debug information
#   --werror     warnings are errors
#   --no-bench   leave out the benchmarks (and Google Benchmark)
#   --no-tests   build only the clock: no tests, no benchmarks, none of their packages
#   --package    also the tools that build the Debian package (cpack -G DEB); without
#                --sanitize, Debian's hardening flags and DEBEMAIL as the maintainer
#   --fuzz       also clang and libFuzzer, and a short fuzzing run among the tests
set -euo pipefail

usage() {
  sed -n '2,15s/^# \{0,1\}//p' "$0" >&2
  exit 2
}

sanitize=OFF
werror=OFF
bench=ON
tests=ON
package=OFF
fuzz=OFF
build_dir=""
while (($#)); do
  case $1 in
    --sanitize) sanitize=ON ;;
    --werror) werror=ON ;;
    --no-bench) bench=OFF ;;
    --no-tests) tests=OFF bench=OFF ;;
    --package) package=ON ;;
    --fuzz) fuzz=ON ;;
    -h | --help) usage ;;
    -*) echo "setup: unknown option $1" >&2; usage ;;
    *)
      [[ -z $build_dir ]] || usage
      build_dir=$1
      ;;
  esac
  shift
done
[[ -n $build_dir ]] || usage

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Compiler and build tools; Qt 6 Widgets with its X11 platform plugin (libqt6gui6 brings the
# xcb and xkbcommon libraries it loads), the OpenGL headers that Qt's CMake files look for and
# Qt's German texts; the fonts (fonts-noto-mono is the "Monospace" of the reference images);
# Qt Multimedia for the tones' module (its library package brings the PulseAudio client).
packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation2
  fonts-noto-mono
  qt6-multimedia-dev libqt6multimedia6
)
# The test frameworks; the X server and tools of the end-to-end test; two window managers
# (openbox, and Xfce's xfwm4, which reads its settings over a session bus) and what the
# first-frame test watches the X server with; a Wayland compositor and Qt's Wayland platform;
# Xwayland (Qt's X11 platform under weston) and xrdb (a larger text scale on Xvfb);
# a private session bus for the screen saver's test; the accessibility bus, the Python
# reader of the screen-reader test and the screen reader Orca; the checkers of the desktop files and what
# builds, reads and checks the Debian package; the sound server and its recorder of the tones'
# test.
[[ $tests == ON ]] && packages+=(
  libgtest-dev
  xvfb xauth xdotool x11-utils imagemagick
  openbox xfwm4 python3 libx11-6 libxdamage1
  weston qt6-wayland xwayland x11-xserver-utils
  dbus-daemon dbus at-spi2-core python3-pyatspi orca
  desktop-file-utils appstream dpkg-dev file lintian
  pulseaudio pulseaudio-utils
)
[[ $bench == ON ]] && packages+=(libbenchmark-dev)
[[ $package == ON ]] && packages+=(dpkg-dev file)
[[ $fuzz == ON ]] && packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null) == ii* ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install packages" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

build_type=RelWithDebInfo
[[ $sanitize == ON ]] && build_type=Debug

# The package's build: Debian's hardening flags (stack protector, fortified functions, read-only
# relocations, immediate binding), and the packager as maintainer where DEBEMAIL names one.
package_args=()
if [[ $package == ON && $sanitize == OFF ]]; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  package_args+=(
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  )
  maintainer=Zugwacht-Team
  if [[ -n ${DEBEMAIL:-} ]]; then
    maintainer="${DEBFULLNAME:-Zugwacht-Team} <$DEBEMAIL>"
    [[ $DEBEMAIL == *\<* ]] && maintainer=$DEBEMAIL
  fi
  package_args+=(-DZUGWACHT_MAINTAINER="$maintainer")
fi

cmake -S "$repo" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE="$build_type" \
  -DZUGWACHT_SANITIZE="$sanitize" \
  -DZUGWACHT_WERROR="$werror" \
  -DZUGWACHT_BENCH="$bench" \
  -DZUGWACHT_TESTS="$tests" \
  -DZUGWACHT_FUZZ="$fuzz" \
  "${package_args[@]}"
if [[ $tests == ON ]]; then
  cmake --build "$build_dir" --parallel "$(nproc)"
else
  cmake --build "$build_dir" --parallel "$(nproc)" --target zugwacht
fi
