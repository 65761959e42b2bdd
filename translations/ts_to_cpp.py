#!/usr/bin/env python3
"""Writes the command line's translation table (src/texts/translation_table.hpp) from .ts files.

    ts_to_cpp.py --output FILE --contexts CONTEXT... -- vardex_<code>.ts...

Each file's language is the <code> of its name. Only the finished entries of the given contexts
go into the table; an unfinished one is left out, so its source text is shown instead.
"""
import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def cpp_literal(text):
    out = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x5C):
            out.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F:
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def read_entries(path, contexts):
    match = re.fullmatch(r"vardex_([a-z]{2,3})\.ts", path.name)
    if not match:
        sys.exit(f"ts_to_cpp: {path}: not named vardex_<code>.ts")
    language = match.group(1)
    entries = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        if name not in contexts:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                sys.exit(f"ts_to_cpp: {path}: {name}: plural forms are not read here yet")
            source = message.findtext("source", "")
            if translation.text:
                entries.append((language, name, source, translation.text))
    return language, entries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", required=True, type=pathlib.Path)
    parser.add_argument("--contexts", nargs="+", required=True)
    parser.add_argument("ts_files", nargs="*", type=pathlib.Path)
    args = parser.parse_args()

    languages = []
    entries = []
    for path in args.ts_files:
        language, found = read_entries(path, set(args.contexts))
        languages.append(language)
        entries += found
    # Bytewise, as std::string_view compares.
    entries.sort(key=lambda entry: tuple(part.encode("utf-8") for part in entry))
    languages.sort()

    lines = [
        "// Made by translations/ts_to_cpp.py from the .ts files; not to be edited.",
        '#include "texts/translation_table.hpp"',
        "",
        "namespace vardex::translation_table {",
        "",
        "namespace {",
        "constexpr std::string_view kLanguages[] = {" + ", ".join(cpp_literal(code) for code in languages) + (
            "" if languages else '""') + "};",
        "constexpr Entry kEntries[] = {",
    ]
    lines += ["    {" + ", ".join(cpp_literal(part) for part in entry) + "}," for entry in entries]
    if not entries:
        lines.append('    {"", "", "", ""},')
    lines += [
        "};",
        "} // namespace",
        "",
        "std::span<const Entry> entries() { return std::span(kEntries).first(%d); }" % len(entries),
        "std::span<const std::string_view> languages() { return std::span(kLanguages).first(%d); }"
        % len(languages),
        "",
        "} // namespace vardex::translation_table",
        "",
    ]
    text = "\n".join(lines)
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text(text, encoding="ascii")


if __name__ == "__main__":
    main()
