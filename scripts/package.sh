#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Zugwacht: a build of the clock alone (build-package/), then
# cpack -G DEB. Prints the path of the .deb, which installs with
#   sudo apt install ./zugwacht_*.deb
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${ZUGWACHT_BUILD_DIR:-$repo/build-package}

"$repo/scripts/setup.sh" --no-tests --package "$build_dir"
(cd "$build_dir" && cpack -G DEB -B "$build_dir/packages")
deb=$(ls -t "$build_dir"/packages/zugwacht_*.deb | head -n1)
cp "$deb" "$repo/"
echo "package: $repo/$(basename "$deb")"
