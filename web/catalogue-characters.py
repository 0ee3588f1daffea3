#!/usr/bin/env python3
"""Prints the characters beyond ASCII that the translations of the given .po files use, as
font-subset.py takes them: ",U+00E4,U+00FC,..." (nothing when there are none)."""
import ast
import sys

found = set()
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as po:
        for line in po:
            line = line.strip()
            # A translation's first line, msgstr "...", or one of its continued lines, "...".
            text = line[len("msgstr "):] if line.startswith("msgstr ") else line if line.startswith('"') else None
            if text:
                found.update(c for c in ast.literal_eval(text) if ord(c) > 0x7E)
print("".join(",U+%04X" % ord(c) for c in sorted(found)), end="")
