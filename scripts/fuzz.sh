#!/usr/bin/env bash
# Builds the libFuzzer targets (beside the suites of preset "asan": clang, address+undefined
# sanitizers) and runs each one for a bounded time on its seed corpus: the files under fuzz/corpus/<target>/ plus the
# matching sample files of the test data. Fails on the first finding (crash, sanitizer report,
# failed check, leak, timeout); the input that caused it is kept and its path printed.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [CORPUS_ROOT] [TARGET...]
#
# With VARDEX_FUZZ_RUNS=N each target instead runs exactly N inputs from a fixed seed, however fast
# the machine is, without address randomization (compared pointers steer the mutations) and without
# rereading its corpus on a timer: the same commit always gets the same verdict (scripts/test.sh
# runs it so).
#
# Without CORPUS_ROOT the corpora live in a temporary folder that is removed afterwards, so
# nothing is written into the source tree. With it, each target's corpus grows in
# CORPUS_ROOT/<target>/ across runs (scripts/fuzz-long.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-30}
corpus_root=${2:-}
shift $(( $# > 2 ? 2 : $# ))

cmake --preset asan >/dev/null
cmake --build --preset asan --target fuzz/all

work=$(mktemp -d "${TMPDIR:-/tmp}/vardex-fuzz.XXXXXX")
findings="$work/findings"
mkdir -p "$findings"
keep_work=0
cleanup() {
  if [ "$keep_work" -eq 0 ]; then
    rm -rf "$work"
  fi
}
trap cleanup EXIT

# Sample files that seed a target besides its own corpus: the test data and samples by name
# pattern, and the installed country file and the bundled DXCC list made from it.
seed_files() {
  local pattern
  case "$1" in
    log_file) pattern='*.log' ;;
    header_file) pattern='*.hdr' ;;
    result_file) pattern='*.txt' ;;
    dxcc_list) pattern='dxcc*.txt' ;;
    country_import) pattern='*.csv' ;;
    edi_check | station_claims) pattern='*.edi' ;;
    *) return 0 ;;
  esac
  find tests/data data -type f -name "$pattern" 2>/dev/null || true
  case "$1" in
    dxcc_list) ls build/*/src/cli/dxcc_list.txt 2>/dev/null | head -n 1 || true ;;
    country_import) ls /usr/share/hamradio-files/cty.csv 2>/dev/null || true ;;
    station_claims) find tests/data -type f -name '*.log' 2>/dev/null || true ;;
  esac
}

# Copies a seed, keeping only the first 40 lines of a large file: long inputs slow every run,
# and the fuzzer grows what it needs from the beginning of a file.
add_seed() {
  local file=$1 corpus=$2 name
  name=$(echo "$file" | tr '/' '_')
  if [ "$(stat -c %s "$file")" -gt 16384 ]; then
    head -n 40 "$file" >"$corpus/$name"
  else
    cp -f "$file" "$corpus/$name"
  fi
}

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for src in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$src" _fuzz.cpp)")
  done
fi

# Runs one target; its summary line goes to $work/<target>.summary, its output to <target>.log.
run_target() {
  local target=$1 exe corpus log status runs
  exe="build/asan/fuzz/${target}_fuzz"
  if [ -n "$corpus_root" ]; then
    corpus="$corpus_root/$target"
  else
    corpus="$work/corpus/$target"
  fi
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$target" ]; then
    cp -f "fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  fi
  while IFS= read -r f; do
    add_seed "$f" "$corpus"
  done < <(seed_files "$target")

  local run=() bound=()
  if [ -n "${VARDEX_FUZZ_RUNS:-}" ]; then
    if setarch "$(uname -m)" -R true 2>/dev/null; then
      run=(setarch "$(uname -m)" -R)
    fi
    bound=(-seed=1 -runs="$VARDEX_FUZZ_RUNS" -reload=0)
    echo "== fuzz $target (${VARDEX_FUZZ_RUNS} inputs from seed 1, $(ls "$corpus" | wc -l) seed files)"
  else
    bound=(-max_total_time="$seconds")
    echo "== fuzz $target (${seconds}s, $(ls "$corpus" | wc -l) seed files)"
  fi
  log="$work/$target.log"
  # Every input runs in well under a second; the time limit per input is generous because a
  # busy machine can stall one run for several seconds, and only a real hang should count.
  set +e
  (cd "$work" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "${run[@]}" "$root/$exe" "${bound[@]}" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$corpus" >"$log" 2>&1)
  status=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  if [ "$status" -ne 0 ]; then
    echo "$status" >"$work/$target.failed"
    return 0
  fi
  printf '%-16s %12s runs  %6s corpus files\n' "$target" "$runs" "$(ls "$corpus" | wc -l)" \
    >"$work/$target.summary"
}

for target in "${targets[@]}"; do
  if [ ! -x "build/asan/fuzz/${target}_fuzz" ]; then
    echo "no fuzz target $target" >&2
    exit 1
  fi
done
# The targets are independent, each with its own seed and corpus: they run side by side, one per
# core, which changes no verdict.
jobs=${VARDEX_FUZZ_JOBS:-$(nproc)}
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
for target in "${targets[@]}"; do
  [ -f "$work/$target.failed" ] || continue
  failed=1
  keep_work=1
  tail -n 60 "$work/$target.log"
  # The input itself, so a finding on another machine can be replayed from this output alone.
  for artifact in "$findings/$target-"*; do
    [ -f "$artifact" ] || continue
    echo "== input $(basename "$artifact") ($(stat -c %s "$artifact") bytes, base64, first 8 KiB)"
    head -c 8192 "$artifact" | base64
  done
  echo "FUZZ FINDING in $target (exit $(cat "$work/$target.failed")): see $findings and $work/$target.log" >&2
done
[ "$failed" -eq 0 ] || exit 1
summary=()
for target in "${targets[@]}"; do
  if [ ! -f "$work/$target.summary" ]; then
    echo "the fuzz run of $target stopped before it ran: see $work/$target.log" >&2
    keep_work=1
    exit 1
  fi
  summary+=("$(cat "$work/$target.summary")")
done

if [ -n "${VARDEX_FUZZ_RUNS:-}" ]; then
  echo "== fuzz summary (${VARDEX_FUZZ_RUNS} inputs per target from seed 1)"
else
  echo "== fuzz summary (${seconds}s per target)"
fi
printf '%s\n' "${summary[@]}"
