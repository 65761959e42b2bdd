#!/usr/bin/env bash
# The translations of CI: every entry of every translations/vardex_<code>.ts finished, every text
# the sources mark for translation in each of them, and no visible text left out of tr() in the
# rooms of translations/converted_rooms.txt (translations/check_ts.py says how).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "check-translations: no $lupdate (scripts/install-deps.sh installs qt6-l10n-tools)" >&2; exit 1; }
python3 translations/check_ts.py --lupdate "$lupdate"
