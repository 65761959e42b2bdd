#!/usr/bin/env bash
# Runs a Windows program under Wine, in Vardex's own Wine prefix and never in the user's ~/.wine:
#   wine-run.sh [--path DIR]... PROGRAM.exe [ARG]...
# Each --path folder is put on Wine's DLL search path. The prefix is VARDEX_WINEPREFIX, by default
# ${XDG_CACHE_HOME:-$HOME/.cache}/vardex/wine, made on first use (without Wine's Gecko and Mono,
# which it would otherwise offer to download). Wine passes no variable whose name starts with QT_
# to the program; each such variable is handed on through Wine's WINE prefix, which Wine strips.
set -euo pipefail

winepath=""
while [ "${1:-}" = "--path" ]; do
  winepath="${winepath:+$winepath;}Z:${2//\//\\}"
  shift 2
done
if [ $# -eq 0 ]; then
  echo "usage: $0 [--path DIR]... PROGRAM.exe [ARG]..." >&2
  exit 2
fi

export WINEPREFIX="${VARDEX_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vardex/wine}"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export WINEPATH="${winepath}${WINEPATH:+;$WINEPATH}"
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# Qt logs to the debugger channel on Windows unless told to use stderr.
export WINEQT_FORCE_STDERR_LOGGING="${WINEQT_FORCE_STDERR_LOGGING:-1}"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  # Tests started in parallel make the prefix once.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot --init >/dev/null 2>&1
      wineserver --wait
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec wine "$@"
