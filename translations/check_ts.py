#!/usr/bin/env python3
"""Checks the translations (scripts/check-translations.sh runs it in CI).

    check_ts.py [--lupdate LUPDATE] [--root REPO] [TS_FILE...]

1. Every entry of every .ts file (default: translations/vardex_*.ts) is finished: not unfinished,
   vanished or obsolete, no empty translation or plural form, and the same %1..%99 as its source.
2. Every text the sources mark for translation (lupdate over src/gui, src/texts and src/cli) is in every
   .ts file: a text added to the code without its translations fails.
3. In the converted rooms (translations/converted_rooms.txt: files or folders), no user-visible
   text escapes translation: a QStringLiteral (or QLatin1String, QString::fromUtf8) that reads as
   words (a blank, an accented letter or closing punctuation) must be a tr() text instead, unless
   its line says why with "// i18n:".
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(\d{1,2})")
LITERAL = re.compile(r'(?:QStringLiteral|QLatin1String|QString::fromUtf8|QString::fromLatin1)\("((?:[^"\\]|\\.)*)"\)')
NOT_SHOWN = ("setObjectName", "setStyleSheet", "setProperty", "// i18n:")


def entries(path):
    """(context, source, message element) of every message of a .ts file."""
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message.findtext("source", ""), message


def check_finished(path):
    problems = []
    for context, source, message in entries(path):
        translation = message.find("translation")
        where = f"{path.name}: {context}: {source!r}"
        if translation is None:
            problems.append(f"{where}: no translation")
            continue
        kind = translation.get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{where}: {kind}")
            continue
        forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
        for form in forms:
            text = "".join(form.itertext())
            if not text.strip():
                problems.append(f"{where}: empty translation")
            elif set(PLACEHOLDER.findall(text)) != set(PLACEHOLDER.findall(source)):
                problems.append(f"{where}: the translation {text!r} has other %n than its source")
    return problems


def check_complete(ts_files, lupdate, root):
    with tempfile.TemporaryDirectory() as folder:
        extracted = pathlib.Path(folder) / "vardex_xx.ts"
        sources = [str(root / folder) for folder in ("src/gui", "src/texts", "src/cli") if (root / folder).is_dir()]
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,hpp", "-I", str(root / "src"),
                        *sources, "-ts", str(extracted)],
                       check=True)
        marked = {(context, source) for context, source, _ in entries(extracted)}
    problems = []
    for path in ts_files:
        present = {(context, source) for context, source, _ in entries(path)}
        for context, source in sorted(marked - present):
            problems.append(f"{path.name}: {context}: {source!r} is not translated "
                            "(cmake --build --preset default --target update_translations)")
    return problems


def check_rooms(root):
    rooms_file = root / "translations/converted_rooms.txt"
    rooms = [line.strip() for line in rooms_file.read_text(encoding="utf-8").splitlines()
             if line.strip() and not line.startswith("#")]
    problems = []
    for room in rooms:
        base = root / room
        files = [base] if base.is_file() else sorted(base.rglob("*.[ch]pp"))
        if not files:
            problems.append(f"converted_rooms.txt: {room} holds no source file")
        for path in files:
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if any(mark in line for mark in NOT_SHOWN):
                    continue
                for text in LITERAL.findall(line):
                    if re.search(r"[A-Za-z\u00c0-\u024f]", text) and (
                            " " in text or re.search(r"[^\x00-\x7f]", text) or re.search(r"[.!?:]$", text)):
                        problems.append(f"{path.relative_to(root)}:{number}: {text!r} is not in tr()")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("ts_files", nargs="*", type=pathlib.Path)
    args = parser.parse_args()
    ts_files = args.ts_files or sorted((args.root / "translations").glob("vardex_*.ts"))
    if not ts_files:
        sys.exit("check_ts: no .ts file")

    problems = []
    for path in ts_files:
        problems += check_finished(path)
    problems += check_complete(ts_files, args.lupdate, args.root)
    problems += check_rooms(args.root)
    for problem in problems:
        print(f"check_ts: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"check_ts: {len(ts_files)} translations finished and complete")


if __name__ == "__main__":
    main()
