#!/usr/bin/env bash
# Checks a built vardex .deb as a user would meet it: unpacks it into a scratch root (dpkg -x),
# validates its desktop entry and AppStream data, runs the unpacked vardex-cli (--version, the
# report of the sample files against the golden bytes, the bundled DXCC list found from its own
# prefix) and starts the unpacked vardex offscreen until it has put the bundled list into a new
# user's SYSTEM folder.
#
#   scripts/check-package.sh DEB
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$1
fail() {
  echo "check-package: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/vardex-package.XXXXXX")
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

version=$(dpkg-deb -f "$deb" Version)
dpkg -x "$deb" "$work/root"
usr="$work/root/usr"

for file in bin/vardex bin/vardex-cli share/vardex/dxcc_list.txt share/doc/vardex/copyright \
  share/doc/vardex/changelog.gz share/man/man1/vardex.1.gz share/man/man1/vardex-cli.1.gz \
  share/icons/hicolor/scalable/apps/vardex.svg share/vardex/translations/vardex_en.qm \
  share/vardex/translations/vardex_de.qm; do
  [ -f "$usr/$file" ] || fail "the package holds no /usr/$file"
done
grep -q 'Jim Reisert AD1C' "$usr/share/doc/vardex/copyright" || fail "copyright names not the country file's author"
grep -q '^License: MIT' "$usr/share/doc/vardex/copyright" || fail "copyright gives not the country file's licence"
for page in vardex vardex-cli; do
  zcat "$usr/share/man/man1/$page.1.gz" | grep -q "^\.TH \"$page\" \"1\"" || fail "$page.1.gz is no manual page"
done

desktop=("$usr"/share/applications/*.desktop)
metainfo=("$usr"/share/metainfo/*.metainfo.xml)
desktop-file-validate "${desktop[0]}"
appstreamcli validate --no-net "${metainfo[0]}" >/dev/null ||
  { appstreamcli validate --no-net "${metainfo[0]}"; fail "AppStream data not valid"; }
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "the AppStream data has no release $version"

mkdir -p "$work/home"
export HOME="$work/home"
# The golden messages are the Hungarian ones, whatever the caller's locale.
export LC_ALL=C
[ "$("$usr/bin/vardex-cli" --version)" = "$version" ] || fail "vardex-cli --version is not $version"
[ "$(QT_QPA_PLATFORM=offscreen "$usr/bin/vardex" --version)" = "$version" ] || fail "vardex --version is not $version"

golden=tests/data/golden/sample
"$usr/bin/vardex-cli" report --log data/sample.log --header data/sample.hdr --dxcc "$golden/dxcc_list.txt" \
  >"$work/report.edi" 2>"$work/report.err"
cmp "$work/report.edi" "$golden/expected.edi" || fail "the report differs from $golden/expected.edi"
# The golden message has CR LF line ends, as the program's message box; the command ends lines in LF.
diff <(tr -d '\r' <"$golden/unknown_dxcc.txt") "$work/report.err" || fail "unexpected messages of the report"
# Without --dxcc and with no list of the user's, the list bundled under /usr/share/vardex.
"$usr/bin/vardex-cli" dxcc HA5KDR >"$work/dxcc.out" 2>&1
grep -q "^HA5KDR	[0-9]\{3\}  HA     	Hungary	EU$" "$work/dxcc.out" ||
  fail "vardex-cli found not its bundled DXCC list: $(cat "$work/dxcc.out")"

# The program, started by a new user, copies the bundled list into SYSTEM.
QT_QPA_PLATFORM=offscreen "$usr/bin/vardex" >"$work/vardex.log" 2>&1 &
pid=$!
list="$HOME/Vardex/SYSTEM/dxcc_list.txt"
for _ in $(seq 1 300); do
  if cmp -s "$list" "$usr/share/vardex/dxcc_list.txt"; then
    break
  fi
  kill -0 "$pid" 2>/dev/null || fail "vardex ended early: $(cat "$work/vardex.log")"
  sleep 0.1
done
cmp "$list" "$usr/share/vardex/dxcc_list.txt" || fail "vardex put not its bundled DXCC list into $list"
kill -0 "$pid" 2>/dev/null || fail "vardex ended early: $(cat "$work/vardex.log")"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "check-package: $(basename "$deb") installs and runs ($version)"
