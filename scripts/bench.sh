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
failed=()
for exe in build/release/bench/*_bench; do
  [ -x "$exe" ] || continue
  found=1
  name=$(basename "$exe")
  echo "== $name" >&2
  # A program that fails still gives the results it wrote before failing, when they are whole.
  if ! "$exe" --benchmark_format=json "$@" >"$out/$name.json"; then
    failed+=("$name")
    if ! python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$out/$name.json" 2>/dev/null; then
      rm -f "$out/$name.json"
    fi
  fi
done
if [ "$found" -eq 0 ]; then
  echo "no benchmark programs were built (build/release/bench/*_bench)" >&2
  exit 1
fi
echo
python3 scripts/bench_table.py "$out"/*.json
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]} (exited with an error; results listed where it had written them)" >&2
  exit 1
fi
