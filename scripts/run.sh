#!/usr/bin/env bash
# Installs what is missing, builds Vardex and starts the desktop program. Only what it starts is
# built (the program, vardex-cli and the bundled DXCC list), not the tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run
cmake --preset release >/dev/null
targets=(vardex-cli vardex_dxcc_list)
if grep -q '^VARDEX_BUILD_GUI:BOOL=ON' build/release/CMakeCache.txt; then
  targets+=(vardex)
fi
cmake --build --preset release --target "${targets[@]}"
if [ -x build/release/src/gui/vardex ]; then
  exec build/release/src/gui/vardex "$@"
fi
exec build/release/src/cli/vardex-cli "$@"
