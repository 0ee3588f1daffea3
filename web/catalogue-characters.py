#!/usr/bin/env python3
"""Prints the characters the translations of catalogues use, as code points and ranges in
pyftsubset's form (U+4E00,U+5B50-5B51).

    catalogue-characters.py cjk|latin FILE.po...

Only the translations count (msgstr). cjk: those from U+2E80 on, the CJK ideographs, their
punctuation and the full-width forms, which a CJK face draws. latin: those beyond ASCII below
U+2E80 (accented letters, guillemets, the narrow no-break space), which the Latin faces draw.
"""
import ast
import re
import sys

FIRST_CJK = 0x2E80
KINDS = {"cjk": lambda point: point >= FIRST_CJK, "latin": lambda point: 0x7F <= point < FIRST_CJK}


def characters(kind, paths):
    found = set()
    for path in paths:
        with open(path, encoding="utf-8") as po:
            text = po.read()
        # Each msgstr and the quoted lines that continue it.
        for entry in re.finditer(r'^msgstr(?:\[\d+\])? ((?:".*"\n?)+)', text, re.M):
            for quoted in re.findall(r'"(?:[^"\\]|\\.)*"', entry.group(1)):
                found.update(c for c in ast.literal_eval(quoted) if KINDS[kind](ord(c)))
    return sorted(ord(c) for c in found)


def ranges(points):
    parts = []
    for point in points:
        if parts and parts[-1][1] == point - 1:
            parts[-1][1] = point
        else:
            parts.append([point, point])
    return ",".join(f"U+{a:04X}" if a == b else f"U+{a:04X}-{b:04X}" for a, b in parts)


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in KINDS:
        sys.exit(__doc__)
    print(ranges(characters(sys.argv[1], sys.argv[2:])))
