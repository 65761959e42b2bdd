#!/usr/bin/env bash
# Installs what is missing, builds Vardex and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/src/gui/vardex ]; then
  exec build/release/src/gui/vardex "$@"
fi
exec build/release/src/cli/vardex-cli "$@"
