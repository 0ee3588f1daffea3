#include "PictureSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace controls {

namespace {

// A number as SVG reads it, the same in every locale: at most four decimals, none trailing.
// Coordinates come from ints, so the value is far inside what the scaled integer holds.
std::string Number(double value) {
    const long long scaled = std::llround(value * 10000);
    const auto magnitude = static_cast<unsigned long long>(std::llabs(scaled));
    std::string text = (scaled < 0 ? "-" : "") + std::to_string(magnitude / 10000);
    if (const unsigned long long fraction = magnitude % 10000) {
        std::string digits = std::to_string(fraction + 10000).substr(1);  // its leading zeros kept
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text;
}

// Text as XML content (or an attribute value). Control characters other than white space have
// no place in XML at all and are left out, so the document always parses.
std::string Xml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t':
        case '\n':
        case '\r': out += c; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

// The box between a shape's corners, given in either order; in doubles, so that no corners
// overflow what they span.
struct TBox {
    double Left, Top, Width, Height;
};

TBox BoxOf(const TShape& s) {
    const double left = std::min(s.X1, s.X2), top = std::min(s.Y1, s.Y2);
    return {left, top, std::max(s.X1, s.X2) - left, std::max(s.Y1, s.Y2) - top};
}

std::string Attr(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + '"'; }
std::string Attr(const char* name, double value) { return Attr(name, Number(value)); }

// Filled without a pen, outlined with one.
std::string Paint(const TShape& s, TSvgColor color) {
    if (s.PenWidth <= 0) return Attr("fill", color(s.Color));
    return Attr("fill", "none") + Attr("stroke", color(s.Color)) + Attr("stroke-width", s.PenWidth);
}

std::string Shape(const TShape& s, TSvgColor color) {
    const TBox box = BoxOf(s);
    switch (s.Kind) {
    case TShape::Kind::Rectangle:
        return "<rect" + Attr("x", box.Left) + Attr("y", box.Top) + Attr("width", box.Width) +
               Attr("height", box.Height) + Paint(s, color) + "/>";
    case TShape::Kind::Ellipse:
        return "<ellipse" + Attr("cx", box.Left + box.Width / 2) + Attr("cy", box.Top + box.Height / 2) +
               Attr("rx", box.Width / 2) + Attr("ry", box.Height / 2) + Paint(s, color) + "/>";
    case TShape::Kind::Line:
        // Always with a pen, at least a pixel wide, its ends square as Qt's pen draws them.
        return "<line" + Attr("x1", s.X1) + Attr("y1", s.Y1) + Attr("x2", s.X2) + Attr("y2", s.Y2) +
               Attr("stroke", color(s.Color)) + Attr("stroke-width", std::max(s.PenWidth, 1)) +
               Attr("stroke-linecap", "square") + "/>";
    case TShape::Kind::Text: {
        // Bold, three quarters of the box high. Qt centres the line, ascent over descent, in the
        // box; in Liberation Sans (and the site's Subnet Sans, a subset of it with its metrics)
        // that puts the baseline 0.3465 of the size below the middle (ascent 0.905, descent
        // 0.212). Placed so rather than by dominant-baseline, which not every renderer knows.
        const double size = std::clamp(std::floor(box.Height * 3 / 4), 1.0, 1024.0);
        return "<text" + Attr("x", box.Left + box.Width / 2) + Attr("y", box.Top + box.Height / 2 + 0.3465 * size) +
               Attr("font-family", "Subnet Sans, Liberation Sans, sans-serif") + Attr("font-weight", "bold") +
               Attr("font-size", size) + Attr("text-anchor", "middle") + Attr("fill", color(s.Color)) + ">" +
               Xml(s.Text) + "</text>";
    }
    }
    return {};
}

}  // namespace

std::string PictureSvg(const TPicture& picture, bool stretch, TSvgColor color) {
    const double width = std::max(picture.Width, 0), height = std::max(picture.Height, 0);
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attr("viewBox", "0 0 " + Number(width) + ' ' + Number(height));
    svg += stretch ? Attr("width", "100%") + Attr("height", "100%") + Attr("preserveAspectRatio", "none")
                   : Attr("width", width) + Attr("height", height);
    svg += Attr("overflow", "hidden") + ">";
    for (const TShape& shape : picture.Shapes) svg += Shape(shape, color);
    return svg + "</svg>";
}

}  // namespace controls
