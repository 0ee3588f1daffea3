#include "WebPicture.h"

#include <algorithm>

#include "WebColor.h"

namespace controls::web {

namespace {

// The text of an XML attribute or element, escaped.
std::string Xml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Num(int v) { return std::to_string(v); }

std::string Shape(const TShape& s) {
    const int left = std::min(s.X1, s.X2), top = std::min(s.Y1, s.Y2);
    const int width = std::max(s.X1, s.X2) - left, height = std::max(s.Y1, s.Y2) - top;
    const std::string color = CssColor(s.Color);
    const bool filled = s.PenWidth <= 0;
    const std::string paint = filled
                                  ? "fill=\"" + color + "\""
                                  : "fill=\"none\" stroke=\"" + color + "\" stroke-width=\"" + Num(s.PenWidth) + "\"";
    switch (s.Kind) {
    case TShape::Kind::Rectangle:
        return "<rect x=\"" + Num(left) + "\" y=\"" + Num(top) + "\" width=\"" + Num(width) + "\" height=\"" +
               Num(height) + "\" " + paint + "/>";
    case TShape::Kind::Ellipse:
        return "<ellipse cx=\"" + std::to_string(left + width / 2.0) + "\" cy=\"" + std::to_string(top + height / 2.0) +
               "\" rx=\"" + std::to_string(width / 2.0) + "\" ry=\"" + std::to_string(height / 2.0) + "\" " + paint +
               "/>";
    case TShape::Kind::Line:
        return "<line x1=\"" + Num(s.X1) + "\" y1=\"" + Num(s.Y1) + "\" x2=\"" + Num(s.X2) + "\" y2=\"" + Num(s.Y2) +
               "\" stroke=\"" + color + "\" stroke-width=\"" + Num(std::max(s.PenWidth, 1)) + "\"/>";
    case TShape::Kind::Text:
        // Bold, three quarters of the box high, centred in it.
        return "<text x=\"" + std::to_string(left + width / 2.0) + "\" y=\"" + std::to_string(top + height / 2.0) +
               "\" font-family=\"Subnet Sans\" font-weight=\"bold\" font-size=\"" +
               std::to_string(std::clamp(height * 3 / 4, 1, 1024)) + "\" fill=\"" + color +
               "\" text-anchor=\"middle\" dominant-baseline=\"central\">" + Xml(s.Text) + "</text>";
    }
    return {};
}

}  // namespace

std::string PictureSvg(const TPicture& picture, bool stretch) {
    const std::string w = Num(std::max(picture.Width, 0)), h = Num(std::max(picture.Height, 0));
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h + "\"";
    svg += stretch ? " width=\"100%\" height=\"100%\" preserveAspectRatio=\"none\""
                   : " width=\"" + w + "\" height=\"" + h + "\"";
    svg += " overflow=\"hidden\">";
    for (const TShape& shape : picture.Shapes) svg += Shape(shape);
    svg += "</svg>";
    return svg;
}

}  // namespace controls::web
