#!/usr/bin/env bash
# Builds the optimised preset, runs every benchmark program under bench/ and prints one table:
# each benchmark's time, its reference's time and the ratio reference / fast (see bench/README.md
# for the naming that pairs them). Arguments go to every benchmark program, for example
#   bash scripts/bench.sh --benchmark_filter=Distance --benchmark_repetitions=5
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target bench/all

# The panel benchmarks make widgets; they need no display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$(mktemp -d "${TMPDIR:-/tmp}/vardex-bench.XXXXXX")
trap 'rm -rf "$out"' EXIT
found=0
for exe in build/release/bench/*_bench; do
  [ -x "$exe" ] || continue
  found=1
  name=$(basename "$exe")
  echo "== $name" >&2
  "$exe" --benchmark_format=json "$@" >"$out/$name.json"
done
if [ "$found" -eq 0 ]; then
  echo "no benchmark programs were built (build/release/bench/*_bench)" >&2
  exit 1
fi
echo
python3 scripts/bench_table.py "$out"/*.json
