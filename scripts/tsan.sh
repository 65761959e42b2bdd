#!/usr/bin/env bash
# Builds and runs under ThreadSanitizer the code that starts threads and the suites that drive it:
# the station worker (its own suite and the station window's), the known-station build beside the
# window, the log file load beside the window, the session keeper with the store's worker for its
# big writes, and the suites whose tests start threads of their own. The suites of single-threaded
# code are left out: the sanitizer would find nothing there that the address sanitizer stage does
# not run. A new thread brings its suite into the list below.
# Reports from inside Qt and Hamlib, which are not built with the sanitizer, are suppressed by
# library name in tests/tsan.supp; any report from our code fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(
  station_worker_test  # the worker thread against the fake and the Hamlib dummy devices
  station_test         # the worker and the window
  known_stations_test  # the known-station build on its own thread
  session_test         # the session keeper beside the window, an import and a load on the store's worker
  save_failure_test    # a save into a FIFO that a reader thread empties
  file_valasztas_test  # the file dialog under watchdog and pipe-probe threads
  log_editing_test     # a big log file read and made ready on its own thread
)
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target vardex-cli vardex_dxcc_list "${tests[@]}"
pattern="^($(IFS='|'; echo "${tests[*]}"))\$"
QT_QPA_PLATFORM=offscreen \
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --preset tsan -j"${VARDEX_TEST_JOBS:-$(nproc)}" -R "$pattern"
