# Sourced by the build scripts. `run_logged LOG COMMAND...` runs the command with its output in
# LOG; on failure it shows the log's end and names the whole log.
run_logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "failed: $* (whole log: $log)" >&2
    return 1
  fi
}
