#!/usr/bin/env bash
# Installs the npm reader the exchange-file tests compare against.
set -euo pipefail
cd "$(dirname "$0")/../../tests/platform/jet/node"
npm ci --no-audit --no-fund --silent
