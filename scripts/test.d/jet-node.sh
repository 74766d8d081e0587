#!/usr/bin/env bash
# Installs the npm reader the exchange-file tests compare against, unless the
# installed tree already matches the lock file.
set -euo pipefail
cd "$(dirname "$0")/../../tests/platform/jet/node"
if [ -f node_modules/.package-lock.json ] && [ node_modules/.package-lock.json -nt package-lock.json ] \
   && [ -d node_modules/mdb-reader ]; then
  exit 0
fi
npm ci --no-audit --no-fund --silent
