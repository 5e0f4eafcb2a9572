#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the tracked source files whose first lines lack the licence's SPDX line; exits 1 if
# there are any. Run among the tests as `licence_lines`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

missing=0
while IFS= read -r f; do
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "$f"
    missing=1
  fi
done < <(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
  '*.desktop' '*.xml.in' '*.svg' '*.6.in' '.ci/run')
exit "$missing"
