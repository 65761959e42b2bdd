#!/usr/bin/env bash
# Makes the Windows packages of a cross build:
#   package.sh BUILD_DIR HOST_CLI DEPENDENCY_PREFIX OUT_DIR
# into OUT_DIR: vardex-<version>-win64.zip, a portable folder Vardex-<version> (the two programs,
# Qt's DLLs with the windows and offscreen platform plugins and the Vista style, the compiler's
# runtime DLLs, Hamlib's DLL, the translations, the bundled DXCC list, the guide and the licences),
# and vardex-<version>-setup.exe, the same files in a per-user installer made with NSIS
# (packaging/windows/vardex.nsi). HOST_CLI is the build machine's vardex-cli, which tells the
# version and checks the bundled list.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
host_cli=$2
prefix=$(cd "$3" && pwd)
mkdir -p "$4"
out=$(cd "$4" && pwd)
triple=x86_64-w64-mingw32
version=$("$host_cli" --version)
stage="$out/Vardex-$version"
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

install -m 755 "$build/src/gui/vardex.exe" "$build/src/cli/vardex-cli.exe" "$stage/"
$triple-strip --strip-unneeded "$stage/vardex.exe" "$stage/vardex-cli.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network libhamlib-4; do
  install -m 644 "$prefix/bin/$dll.dll" "$stage/"
done
install -m 644 "$prefix/plugins/platforms/qwindows.dll" "$prefix/plugins/platforms/qoffscreen.dll" \
  "$stage/platforms/"
install -m 644 "$prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  install -m 644 "$(realpath "$($triple-g++-posix -print-file-name=$dll)")" "$stage/$dll"
done
# Every DLL a program or a DLL of the folder needs is in the folder or is Windows' own.
missing=$(
  for file in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
    $triple-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'
  done | sort -u | while read -r dll; do
    lower=$(echo "$dll" | tr 'A-Z' 'a-z')
    case "$lower" in api-ms-win-*) continue ;; esac
    [ -f "$stage/$dll" ] || [ -f "/usr/$triple/lib/lib${lower%.dll}.a" ] || echo "$dll"
  done
)
if [ -n "$missing" ]; then
  echo "DLLs missing beside the programs: $missing" >&2
  exit 1
fi

# Qt finds its plugins beside the program and its own translations in translations/.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
install -m 644 "$build"/src/gui/translations/*.qm "$stage/translations/"
for qm in /usr/share/qt6/translations/qtbase_{hu,de}.qm; do
  [ -f "$qm" ] && install -m 644 "$qm" "$stage/translations/"
done
cmp "$build/src/cli/dxcc_list.txt" <("$host_cli" dxcc-import /usr/share/hamradio-files/cty.csv)
install -m 644 "$build/src/cli/dxcc_list.txt" "$stage/dxcc_list.txt"

# Texts for Notepad: CR LF.
crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }
crlf "$here/../../src/gui/app/guide_hu.txt" "$stage/guide_hu.txt"
crlf "$here/../copyright" "$stage/copyright.txt"
crlf "$here/third-party.txt" "$stage/third-party.txt"
for licence in GPL-3 LGPL-3 LGPL-2.1; do
  crlf "/usr/share/common-licenses/$licence" "$stage/$licence.txt"
done

zip_file="$out/vardex-$version-win64.zip"
rm -f "$zip_file"
(cd "$out" && TZ=UTC zip -q -r -X "$zip_file" "Vardex-$version")

setup="$out/vardex-$version-setup.exe"
rm -f "$setup"
# What the uninstaller removes: the files, then their folders, deepest first.
uninstall_list="$out/uninstall-list.nsh"
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$uninstall_list"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$stage" -DOUTFILE="$setup" \
  -DICON="$build/src/gui/icon/vardex.ico" -DUNINSTALL_LIST="$uninstall_list" "$here/vardex.nsi"
echo "-- packages: $(du -h "$zip_file" | cut -f1) $zip_file, $(du -h "$setup" | cut -f1) $setup"
