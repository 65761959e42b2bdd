#!/usr/bin/env bash
# The long kill run of the session store: KILLS SIGKILLs (default 5000) of a process changing the
# log, each followed by a restore that must equal the state after the last change reported
# complete or after the change in flight. Each pause before a kill starts when the child reports
# that the store is open; the counts of changes are printed and asserted. The bounded run (250
# kills) is part of scripts/test.sh.
#
#   scripts/kill-long.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-5000}
cmake --preset default >/dev/null
cmake --build --preset default --target session_store_kill_test
VARDEX_KILLS="$kills" build/default/tests/session_store_kill_test
