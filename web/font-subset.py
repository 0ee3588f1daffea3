#!/usr/bin/env python3
"""Writes a web subset of a font: only the characters the site can need, under a new name.

    font-subset.py INPUT.ttf OUTPUT.ttf OLD_NAME NEW_NAME UNICODES [LINE_OF.ttf]

INPUT may name one face of a collection by its index, FILE.ttc#2. UNICODES is a comma-separated
list of code points and ranges in pyftsubset's form (U+0020-007E,U+00A0-00FF). Layout features and metrics are kept, so the text the subset lays out
is the text the whole font lays out. The TrueType hinting (the glyphs' instructions and the tables
they run on) is left out: it was half of each face, the text renderers of the browsers on Linux,
macOS, Android and most of Windows' do not run it, and advances come from the metrics either way.

With LINE_OF, the subset is made to fill in that font's line, for the characters that one
lacks: it takes its ascent, descent and line gap, scaled to its own em, and its outlines are
scaled and raised so that the ink of every glyph kept stands between the baseline and the
other's ascent, as a Latin capital does. The labels are
sized for the Latin face with the control below close under the baseline; a CJK glyph would
reach a fifth of its size below it, and higher than the line. Only faces with CFF outlines can
be changed so.

A subset is a modified version of the font, which the font's licence lets carry none of its
reserved names: every naming record of the font (family, full, unique and PostScript names) says
NEW_NAME where it said OLD_NAME; the copyright, trademark and licence records stay as they are.
"""
import re
import sys

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

NAMING_RECORDS = {1, 3, 4, 6, 16, 17, 18, 21}


def fill_line_of(font, path):
    other = TTFont(path)
    em = font["head"].unitsPerEm
    scale = em / other["head"].unitsPerEm
    glyphs = font.getGlyphSet()
    # The ink of all the glyphs kept, from the lowest to the highest.
    bounds = BoundsPen(glyphs)
    for name in font.getGlyphOrder()[1:]:
        glyphs[name].draw(bounds)
    _, low, _, high = bounds.bounds
    size = min(1, other["hhea"].ascent * scale / (high - low))
    rise = -low * size
    charstrings = font["CFF "].cff.topDictIndex[0].CharStrings
    metrics = font["hmtx"].metrics
    for name in font.getGlyphOrder():
        old = charstrings[name]
        # Narrower in step, so the characters keep their spacing.
        width = round(glyphs[name].width * size)
        pen = T2CharStringPen(width, glyphs)
        glyphs[name].draw(TransformPen(pen, (size, 0, 0, size, 0, rise)))
        charstrings[name] = pen.getCharString(private=old.private, globalSubrs=old.globalSubrs)
        metrics[name] = (width, round(metrics[name][1] * size))
    for table, fields in (("hhea", ("ascent", "descent", "lineGap")),
                          ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap", "usWinAscent", "usWinDescent"))):
        for field in fields:
            setattr(font[table], field, round(getattr(other[table], field) * scale))


def main(source, target, old, new, unicodes, line_of=None):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    path, _, index = source.partition("#")
    font = TTFont(path, fontNumber=int(index) if index else -1)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(unicodes))
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID not in NAMING_RECORDS:
            continue
        text = record.toUnicode()
        # The PostScript names run the words together, some in another case (NotoSansCJKsc).
        renamed = re.sub(re.escape(old.replace(" ", "")), new.replace(" ", ""), text.replace(old, new), flags=re.I)
        if renamed != text:
            record.string = renamed
    if line_of:
        fill_line_of(font, line_of)
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    main(*sys.argv[1:])
