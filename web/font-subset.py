#!/usr/bin/env python3
"""Writes a web subset of a font: only the characters the site can need, under a new name.

    font-subset.py INPUT.ttf OUTPUT.ttf OLD_NAME NEW_NAME UNICODES

UNICODES is a comma-separated list of code points and ranges in pyftsubset's form
(U+0020-007E,U+00A0-00FF). Layout features and metrics are kept, so the text the subset lays out
is the text the whole font lays out. The TrueType hinting (the glyphs' instructions and the tables
they run on) is left out: it was half of each face, the text renderers of the browsers on Linux,
macOS, Android and most of Windows' do not run it, and advances come from the metrics either way.
A subset is a modified version of the font, which the font's licence lets carry none of its
reserved names: every naming record of the font (family, full, unique and PostScript names) says
NEW_NAME where it said OLD_NAME; the copyright, trademark and licence records stay as they are.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

NAMING_RECORDS = {1, 3, 4, 6, 16, 17, 18, 21}


def main(source, target, old, new, unicodes):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(unicodes))
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID not in NAMING_RECORDS:
            continue
        text = record.toUnicode()
        renamed = text.replace(old, new).replace(old.replace(" ", ""), new.replace(" ", ""))
        if renamed != text:
            record.string = renamed
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
