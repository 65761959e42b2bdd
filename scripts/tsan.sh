#!/usr/bin/env bash
# Builds and runs under ThreadSanitizer what it can run cleanly: every core, CLI and station
# suite and the station window test (the worker thread and the window). Only these targets are
# built, so the stage stays short. Reports from inside Qt and Hamlib, which are not built with
# the sanitizer, are suppressed by library name in tests/tsan.supp; any report from our code fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=()
for file in tests/core/*_test.cpp tests/cli/*_test.cpp tests/station/*_test.cpp tests/gui/station_test.cpp; do
  name=$(basename "$file" .cpp)
  # The distance grid scan is one thread of pure arithmetic and takes minutes under the sanitizer.
  [ "$name" = locator_test ] && continue
  tests+=("$name")
done
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target vardex-cli vardex_dxcc_list "${tests[@]}"
pattern="^($(IFS='|'; echo "${tests[*]}"))\$"
QT_QPA_PLATFORM=offscreen \
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --preset tsan -j2 -R "$pattern"
