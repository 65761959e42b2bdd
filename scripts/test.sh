#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every check:
# formatting, the test suites, the Debian package of that build unpacked and run in a scratch
# folder, the same suites under the address+undefined sanitizers, the threaded ones under the
# thread sanitizer (scripts/tsan.sh), and a
# bounded fuzzing run of every reader of outside bytes: 50,000 inputs per target from a fixed seed,
# so a commit always gets the same verdict (VARDEX_FUZZ_RUNS changes the number;
# scripts/fuzz-long.sh is the long, random run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

echo "== clang-format"
bash scripts/check-format.sh

echo "== build and test (default preset)"
cmake --preset default >/dev/null
cmake --build --preset default
QT_QPA_PLATFORM=offscreen ctest --preset default -j2

echo "== Debian package of the default build, unpacked and run (scripts/package.sh: the release one)"
rm -f build/default/vardex_*.deb
(cd build/default && cpack -G DEB >/dev/null)
bash scripts/check-package.sh build/default/vardex_*_amd64.deb

echo "== build and test (address+undefined sanitizers)"
cmake --preset asan >/dev/null
cmake --build --preset asan
# Hamlib leaks a little inside its own library; only that library is suppressed.
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan_hamlib.supp" \
  ctest --preset asan -j2

echo "== build and test (thread sanitizer: core, CLI, station and the station window)"
bash scripts/tsan.sh

echo "== fuzz (libFuzzer, address+undefined sanitizers)"
VARDEX_FUZZ_RUNS="${VARDEX_FUZZ_RUNS:-50000}" bash scripts/fuzz.sh
