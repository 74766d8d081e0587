#!/usr/bin/env bash
# Installs what is needed, builds everything with warnings as errors, and runs
# every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-deps.sh
for hook in scripts/test.d/*.sh; do
  [ -e "$hook" ] && bash "$hook"
done
cmake --preset ci
cmake --build --preset ci
export QT_QPA_PLATFORM=offscreen
ctest --preset ci
