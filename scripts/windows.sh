#!/usr/bin/env bash
# The Windows build (x86-64, mingw-w64), tested under Wine, and its packages:
#   1. installs what is missing (scripts/install-deps.sh --windows) and builds the Windows
#      dependencies once (scripts/windows-deps.sh; cached while their sources and options stay);
#   2. builds the build machine's own vardex-cli (build/win64-host), which makes the bundled DXCC
#      list, so that the Windows packages carry the very bytes of the Linux one;
#   3. cross-builds vardex.exe, vardex-cli.exe and the test suites into build/win64 (Release,
#      warnings as errors) and runs the suites under Wine through ctest, in a Wine prefix of the
#      build's own (build/win64/wine), with the offscreen platform and no X display. Every suite
#      writes its own report into build/win64/test-results; the stage fails unless each suite
#      that CMake registered ran, wrote a report and passed, and their number is the number of
#      suites less those tests/windows_left_out.cmake leaves out;
#   4. makes the portable zip and the installer (packaging/windows/package.sh) into
#      build/win64/packages and checks the installer under Wine (packaging/windows/check-installer.sh).
# The logs of each step are in build/win64/logs.
set -euo pipefail
shopt -s inherit_errexit
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
build="$repo/build/win64"
host="$repo/build/win64-host"
logs="$build/logs"
results="$build/test-results"
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

step() {
  local name=$1 start
  shift
  echo "== windows: $name"
  start=$(date +%s)
  "$@"
  echo "-- windows: $name took $(($(date +%s) - start)) s"
}

# Runs a command with its output in $logs/NAME.log; on failure shows the log's end.
# shellcheck source=scripts/logged.sh
source "$repo/scripts/logged.sh"
logged() {
  local log="$logs/$1.log"
  shift
  run_logged "$log" "$@"
}

dependencies() {
  bash scripts/install-deps.sh --windows
  # The last line names the prefix of this build's dependencies. The copy for people goes to
  # standard error as it is, never through /dev/stderr: opened again, that would cut short (or
  # write over) a log file that standard error is written to.
  prefix=$(bash scripts/windows-deps.sh | tee >(cat >&2) | tail -n 1)
  [ -d "$prefix/lib/cmake/Qt6" ] || {
    echo "no Windows dependencies in '$prefix'" >&2
    exit 1
  }
}

host_cli() {
  logged host-configure cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVARDEX_WERROR=ON -DVARDEX_BUILD_GUI=OFF -DVARDEX_BUILD_TESTS=OFF -DVARDEX_BUILD_BENCH=OFF
  logged host-build cmake --build "$host" -j "$jobs" --target vardex-cli
}

configure_and_build() {
  rm -rf "$results"
  mkdir -p "$results"
  logged configure cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchain-mingw64.cmake" -DVARDEX_WIN64_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DVARDEX_WERROR=ON -DVARDEX_BUILD_TESTS=ON \
    -DVARDEX_BUILD_BENCH=OFF -DVARDEX_BUILD_FUZZ=OFF \
    -DVARDEX_HOST_CLI="$host/src/cli/vardex-cli" -DVARDEX_TEST_RESULTS_DIR="$results"
  logged build cmake --build "$build" -j "$jobs"
  local program
  for program in src/gui/vardex.exe src/cli/vardex-cli.exe; do
    [ -f "$build/$program" ] || {
      echo "not built: $program" >&2
      exit 1
    }
  done
}

# The suites a source file makes, less those left out on Windows.
expected_suites() {
  local all left_out
  all=$(find tests/core tests/platform tests/session tests/cli tests/station tests/gui \
    -maxdepth 1 -name '*_test.cpp' | wc -l)
  left_out=$(sed -n '/^set(vardex_windows_left_out$/,/^)/p' tests/windows_left_out.cmake |
    grep -cE '^  [a-z_]+_test +"')
  echo $((all - left_out))
}

run_tests() {
  export VARDEX_WINEPREFIX="$build/wine"
  local listed expected
  listed=$(cd "$build" && ctest -N | sed -n 's/^Total Tests: \([0-9]*\)$/\1/p')
  expected=$(expected_suites)
  if [ "${listed:-0}" -ne "$expected" ]; then
    echo "ctest lists ${listed:-no} suites, $expected expected" >&2
    exit 1
  fi
  # One Wine server for the whole run, kept until the last suite ends. Left to itself the server
  # quits a moment after its last program; on a busy machine a suite starting just then met the
  # server on its way out and failed at once ("recvmsg: Connection reset by peer"). The prefix is
  # made first; Wine's own services are then started once, outside ctest, so that no service a
  # suite would start holds ctest's output open after the suites end.
  bash cmake/wine-run.sh cmd /c exit >/dev/null 2>&1 || true
  WINEPREFIX="$VARDEX_WINEPREFIX" wineserver --wait || true
  WINEPREFIX="$VARDEX_WINEPREFIX" wineserver -p || true
  bash cmake/wine-run.sh cmd /c exit >/dev/null 2>&1 </dev/null || true
  local suites_ok=1
  # No X display: every window of the tests is on the offscreen platform.
  (cd "$build" && env -u DISPLAY -u WAYLAND_DISPLAY ctest -j "$jobs" --output-on-failure \
    --timeout 600 --output-log "$logs/ctest.log" >"$logs/ctest-summary.log" 2>&1) || suites_ok=0
  WINEPREFIX="$VARDEX_WINEPREFIX" wineserver -k || true
  WINEPREFIX="$VARDEX_WINEPREFIX" wineserver --wait || true
  if [ "$suites_ok" -eq 0 ]; then
    grep -E 'tests passed|Failed|\*\*\*' "$logs/ctest-summary.log" >&2 || true
    echo "the Windows suites failed under Wine (whole log: $logs/ctest.log)" >&2
    exit 1
  fi
  # Each suite's own report: a GoogleTest XML or a QtTest log with its totals, nothing failed.
  local name passed=0 cases=0 count failures
  while read -r name; do
    if [ -f "$results/$name.xml" ]; then
      count=$(sed -n 's/^<testsuites tests="\([0-9]*\)" failures="\([0-9]*\)" disabled="[0-9]*" errors="\([0-9]*\)".*/\1 \2 \3/p' "$results/$name.xml")
      read -r count failures errors <<<"${count:-0 1 1}"
      [ "$count" -gt 0 ] && [ "$failures" -eq 0 ] && [ "$errors" -eq 0 ] || {
        echo "$name: ${count} cases, ${failures} failed, ${errors} errors in its report" >&2
        exit 1
      }
    elif [ -f "$results/$name.txt" ]; then
      count=$(sed -n 's/^Totals: \([0-9]*\) passed, \([0-9]*\) failed.*/\1 \2/p' "$results/$name.txt")
      read -r count failures <<<"${count:-0 1}"
      [ "$count" -gt 2 ] && [ "$failures" -eq 0 ] || {
        echo "$name: ${count} passed, ${failures} failed in its report" >&2
        exit 1
      }
    else
      echo "$name ran under Wine but wrote no report" >&2
      exit 1
    fi
    passed=$((passed + 1))
    cases=$((cases + count))
  done < <(cd "$build" && ctest -N | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p')
  echo "-- windows: $passed of $expected suites ran and passed under Wine ($cases test cases)"
  [ "$passed" -eq "$expected" ]
}

packages() {
  bash packaging/windows/package.sh "$build" "$host/src/cli/vardex-cli" "$prefix" "$build/packages"
  VARDEX_WINEPREFIX="$build/wine-installer" bash packaging/windows/check-installer.sh \
    "$build/packages"
}

total_start=$(date +%s)
mkdir -p "$logs"
prefix=""
step dependencies dependencies
step host-cli host_cli
step build configure_and_build
step tests run_tests
step packages packages
echo "-- windows: all took $(($(date +%s) - total_start)) s"
