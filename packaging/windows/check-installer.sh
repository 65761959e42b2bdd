#!/usr/bin/env bash
# Checks the installer under Wine, in a Wine prefix of its own (VARDEX_WINEPREFIX, made fresh):
#   check-installer.sh PACKAGES_DIR
# A silent install (/S) must put every file of the portable folder into
# %LOCALAPPDATA%\Programs\Vardex, a Start-menu shortcut whose target exists, and the uninstall
# entry with the version; vardex-cli.exe from there must print the version. A silent uninstall
# must take all of it away again and leave C:\Vardex as it was.
set -euo pipefail
packages=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/../.." && pwd)
setup=$(ls "$packages"/vardex-*-setup.exe)
version=$(basename "$setup" | sed 's/^vardex-\(.*\)-setup\.exe$/\1/')
portable="$packages/Vardex-$version"
export WINEPREFIX="${VARDEX_WINEPREFIX:?}" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
wine_run() { env -u DISPLAY -u WAYLAND_DISPLAY "$repo/cmake/wine-run.sh" "$@"; }
fail() {
  echo "installer: $*" >&2
  exit 1
}

# The operator's files, which neither the installer nor the uninstaller may touch.
wine_run cmd /c echo >/dev/null
drive_c="$WINEPREFIX/drive_c"
mkdir -p "$drive_c/Vardex/LOG"
printf 'Log records:\r\n' >"$drive_c/Vardex/LOG/kept.log"

wine_run "$setup" /S
wineserver --wait
user_dir=$(ls -d "$drive_c/users"/*/ | grep -v '/Public/$' | head -n 1)
installed="$user_dir/AppData/Local/Programs/Vardex"
[ -d "$installed" ] || fail "nothing installed in $installed"
count=0
while read -r file; do
  cmp -s "$portable/$file" "$installed/$file" || fail "not installed as packed: $file"
  count=$((count + 1))
done < <(cd "$portable" && find . -type f | sed 's|^\./||')
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"

shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vardex.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry"
# The shortcut's target, as Windows reads it: the full path stored in the link.
target=$(strings -e l "$shortcut" | sed -n 's/^.*\([A-Z]:\\.*\\vardex\.exe\)$/\1/p' | head -n 1)
[ -n "$target" ] || fail "the Start-menu entry names no vardex.exe"
target_file="$drive_c/$(echo "${target#C:\\}" | tr '\\' /)"
[ -f "$target_file" ] && cmp -s "$target_file" "$portable/vardex.exe" ||
  fail "the Start-menu entry's target $target is not the installed vardex.exe"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vardex'
shown=$(wine_run reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r' |
  sed -n 's/.*DisplayVersion *REG_SZ *//p')
[ "$shown" = "$version" ] || fail "the uninstall entry shows version '${shown}'"
wine_run reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no UninstallString"

said=$(cd "$installed" && wine_run ./vardex-cli.exe --version | tr -d '\r')
[ "$said" = "$version" ] || fail "the installed vardex-cli.exe says '$said'"
echo "installer: $count files, the Start-menu entry, the uninstall entry $version and vardex-cli.exe $said"

wine_run "$installed/uninstall.exe" /S
wineserver --wait
# The uninstaller copies itself to TEMP and returns at once; wait for the folder to go.
for _ in $(seq 1 100); do
  [ -d "$installed" ] || break
  sleep 0.1
done
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
if wine_run reg query "$key" >/dev/null 2>&1; then
  fail "the uninstaller left the uninstall entry"
fi
[ "$(cat "$drive_c/Vardex/LOG/kept.log")" = $'Log records:\r' ] || fail "C:\\Vardex was touched"
echo "installer: the silent uninstall removed everything and left C:\\Vardex alone"
