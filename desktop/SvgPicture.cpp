#include "SvgPicture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace desktop {

namespace {

using controls::TColor;
using controls::TShape;

// A system colour has no fixed value; the desktop's text colour stands in for it.
std::string SvgColor(TColor color) {
    if (controls::IsSystemColor(color)) return "currentColor";
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", controls::RedOf(color), controls::GreenOf(color),
                  controls::BlueOf(color));
    return text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// Fill for a filled shape, stroke for one drawn with a pen.
std::string Paint(const TShape& shape) {
    const std::string color = SvgColor(shape.Color);
    if (shape.PenWidth <= 0) return "fill=\"" + color + "\" stroke=\"none\"";
    return "fill=\"none\" stroke=\"" + color + "\" stroke-width=\"" + std::to_string(shape.PenWidth) + "\"";
}

void WriteShape(std::ostream& out, const TShape& s) {
    const int left = std::min(s.X1, s.X2), top = std::min(s.Y1, s.Y2);
    const int width = std::abs(s.X2 - s.X1), height = std::abs(s.Y2 - s.Y1);
    switch (s.Kind) {
    case TShape::Kind::Rectangle:
        out << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << width << "\" height=\"" << height
            << "\" " << Paint(s) << "/>\n";
        break;
    case TShape::Kind::Ellipse:
        out << "<ellipse cx=\"" << left + width / 2.0 << "\" cy=\"" << top + height / 2.0 << "\" rx=\"" << width / 2.0
            << "\" ry=\"" << height / 2.0 << "\" " << Paint(s) << "/>\n";
        break;
    case TShape::Kind::Line:
        // A line always has a pen, at least one pixel wide, with square ends as Qt draws them.
        out << "<line x1=\"" << s.X1 << "\" y1=\"" << s.Y1 << "\" x2=\"" << s.X2 << "\" y2=\"" << s.Y2
            << "\" stroke=\"" << SvgColor(s.Color) << "\" stroke-width=\"" << std::max(s.PenWidth, 1)
            << "\" stroke-linecap=\"square\"/>\n";
        break;
    case TShape::Kind::Text: {
        // Qt centres the line, ascent over descent, in the box; in Liberation Sans that puts the
        // baseline 0.3465 of the size below the middle (ascent 0.905, descent 0.212).
        const int size = std::clamp(height * 3 / 4, 1, 1024);
        out << "<text x=\"" << left + width / 2.0 << "\" y=\"" << top + height / 2.0 + 0.3465 * size
            << "\" font-family=\"Liberation Sans, sans-serif\" font-weight=\"bold\" font-size=\"" << size
            << "\" text-anchor=\"middle\" fill=\"" << SvgColor(s.Color) << "\" stroke=\"none\">" << Escaped(s.Text)
            << "</text>\n";
        break;
    }
    }
}

}  // namespace

std::string ToSvg(const controls::TPicture& picture) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.Width << "\" height=\"" << picture.Height
        << "\" viewBox=\"0 0 " << picture.Width << ' ' << picture.Height << "\">\n";
    for (const TShape& shape : picture.Shapes) WriteShape(out, shape);
    out << "</svg>\n";
    return out.str();
}

}  // namespace desktop
