#!/usr/bin/env bash
# Installs what is needed, builds, and starts Quorvel from its program folder.
# The build creates the six databases with their reference data the first time
# and never overwrites them afterwards.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-deps.sh
cmake --preset default
# Only what the program folder needs; scripts/test.sh builds the tests and benchmarks.
cmake --build --preset default --target programa
prog="$top/build/default/quorvel"
echo "Program folder: $prog"
cd "$prog"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quorvel under a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./quorvel
fi
exec ./quorvel
