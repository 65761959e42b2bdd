#!/usr/bin/env bash
# Cross-builds the smoke programs against a Windows dependency prefix and runs them under Wine
# through ctest and the toolchain's emulator, with no X display:
#   run.sh PREFIX
# The Wine prefix is PREFIX/../wine. Wine can make a run that ran nothing look like a pass (a
# dropped platform variable, lost output), so each program's own count of passed tests must equal
# the number of tests it lists, with none failed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../.." && pwd)
prefix=$(cd "$1" && pwd)
export VARDEX_WINEPREFIX="$(dirname "$prefix")/wine"
build=$(mktemp -d)
trap 'WINEPREFIX=$VARDEX_WINEPREFIX wineserver --wait 2>/dev/null || true; rm -rf "$build"' EXIT

TIMEFORMAT="-- smoke build: %0R s"
time {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchain-mingw64.cmake" \
    -DVARDEX_WIN64_PREFIX="$prefix" >"$build/configure.log"
  cmake --build "$build" -j "$(nproc)" >"$build/build.log"
}
IFS=';' read -r -a emulator <"$build/emulator.txt" || [ ${#emulator[@]} -gt 0 ]

TIMEFORMAT="-- smoke run under Wine: %0R s"
time {
  (cd "$build" && env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure)
}

fail() {
  echo "smoke: $*" >&2
  exit 1
}
cd "$build"
functions=$("${emulator[@]}" ./smoke_widgets.exe -platform offscreen -functions | grep -c '()' || true)
widgets=$(sed -n 's/^Totals: \([0-9]*\) passed, \([0-9]*\) failed.*/\1 \2/p' widgets.txt)
# QtTest counts initTestCase and cleanupTestCase too.
[ "$functions" -gt 0 ] && [ "$widgets" = "$((functions + 2)) 0" ] ||
  fail "QtTest: ${widgets:-no totals} for $functions test functions"

listed=$("${emulator[@]}" ./smoke_libraries.exe --gtest_list_tests | grep -c '^  ' || true)
libraries=$(sed -n 's/^<testsuites tests="\([0-9]*\)" failures="\([0-9]*\)".*/\1 \2/p' libraries.xml)
[ "$listed" -gt 0 ] && [ "$libraries" = "$listed 0" ] ||
  fail "GoogleTest: ${libraries:-no result} for $listed listed tests"
echo "smoke: QtTest ${widgets%% *} passed, GoogleTest ${libraries%% *} passed, under Wine"
