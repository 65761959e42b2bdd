#!/usr/bin/env bash
# The long fuzzing run: every target for SECONDS (default 3600, one hour each), the corpora kept
# and grown in fuzz/corpus-work/ (not tracked by git) so the next long run starts where this
# one stopped. Fails on the first finding, like the short stage in scripts/test.sh.
#
#   scripts/fuzz-long.sh [SECONDS_PER_TARGET] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
shift $(( $# > 0 ? 1 : 0 ))
exec env -u VARDEX_FUZZ_RUNS bash scripts/fuzz.sh "$seconds" "$PWD/fuzz/corpus-work" "$@"
