#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every check, each
# stage timed:
#   format   clang-format over the tree
#   i18n     the translations: every .ts entry finished, every marked text translated, no visible
#            text left out of tr() in the converted rooms (scripts/check-translations.sh)
#   package  the shipped build: scripts/package.sh (release, Debian's build flags, lintian, the
#            package unpacked and run in a scratch folder)
#   asan     every suite once, under the address+undefined sanitizers (clang); the fuzz targets
#            are built in the same tree
#   fuzz     a bounded run of every reader of outside bytes: 50,000 inputs per target from a fixed
#            seed, so a commit always gets the same verdict (VARDEX_FUZZ_RUNS changes the number;
#            scripts/fuzz-long.sh is the long, random run)
#   tsan     the code that starts threads and its suites under ThreadSanitizer (scripts/tsan.sh)
#   windows  the Windows build, its suites under Wine and its packages (scripts/windows.sh; its
#            dependencies from the cache, or built from Debian's sources on a fresh machine)
set -euo pipefail
cd "$(dirname "$0")/.."

times=()
stage() {
  local name=$1 start
  shift
  echo "== $name"
  start=$(date +%s)
  "$@"
  times+=("$(printf '%-8s %5d s' "$name" "$(($(date +%s) - start))")")
  echo "-- $name took $(($(date +%s) - start)) s"
}
total_start=$(date +%s)

# The test runner's parallelism: the suites wait on sockets, daemons and timers much of the time.
# Twice the cores, at least 4 and at most 8: a suite that waits leaves its core to another.
jobs=$(($(nproc) * 2))
[ "$jobs" -gt 8 ] && jobs=8
[ "$jobs" -lt 4 ] && jobs=4
export VARDEX_TEST_JOBS=$jobs

run_asan() {
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  # Hamlib leaks a little inside its own library; only that library is suppressed.
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan_hamlib.supp" \
    ctest --preset asan -j"$jobs"
}

stage deps bash scripts/install-deps.sh
stage format bash scripts/check-format.sh
stage i18n bash scripts/check-translations.sh
stage package bash scripts/package.sh
stage asan run_asan
stage fuzz env VARDEX_FUZZ_RUNS="${VARDEX_FUZZ_RUNS:-50000}" bash scripts/fuzz.sh
stage tsan bash scripts/tsan.sh
stage windows bash scripts/windows.sh

echo "== stage times"
printf '%s\n' "${times[@]}"
printf '%-8s %5d s\n' total "$(($(date +%s) - total_start))"
