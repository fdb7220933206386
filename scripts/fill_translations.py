#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills translations into a Qt .ts file from a table.

    scripts/fill_translations.py translations/tidemark_ja.ts texts.tsv [more.tsv ...]

Each line of a table is: context<TAB>English source<TAB>translation. A message of that
context and source gets the translation and loses its "unfinished" mark; lines that match
no message are listed on stderr (refresh the .ts file first, see the README). Escapes
\\n and \\t in the table stand for a line break and a tab.
"""
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def main(ts_path, tables):
    wanted = {}
    for table in tables:
        with open(table, encoding="utf-8") as rows:
            for number, row in enumerate(rows, 1):
                row = row.rstrip("\n")
                if not row.strip():
                    continue
                fields = row.split("\t")
                if len(fields) != 3:
                    sys.exit(f"{table}:{number}: expected three fields separated by tabs")
                context, source, translation = (unescape(f) for f in fields)
                wanted[(context, source)] = translation

    tree = ET.parse(ts_path)
    used = set()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for msg in context.iter("message"):
            key = (name, msg.findtext("source"))
            if key not in wanted:
                continue
            target = msg.find("translation")
            target.text = wanted[key]
            target.attrib.pop("type", None)
            used.add(key)
    for context, source in sorted(set(wanted) - used):
        print(f"no such text: {context}: {source!r}", file=sys.stderr)

    ET.indent(tree, space="    ")
    with open(ts_path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
