// Pictures as SVG: shapes where Qt paints them, numbers SVG can read, text that cannot break
// the document, and corners at the ends of int that do not overflow.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "controls/PictureSvg.h"

using namespace controls;

namespace {

// Plain colours by their red byte, system colours marked, so a test sees which way each went.
std::string TestColor(TColor color) { return IsSystemColor(color) ? "system" : "#" + std::to_string(RedOf(color)); }

std::string Svg(std::vector<TShape> shapes, int width = 64, int height = 32) {
    return PictureSvg(TPicture{.Width = width, .Height = height, .Shapes = std::move(shapes)}, false, TestColor);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PictureSvg, EachShapeIsDrawnInTheBoxBetweenItsCornersInOrder) {
    const std::string svg = Svg({
        {.Kind = TShape::Kind::Rectangle, .X1 = 60, .Y1 = 30, .X2 = 4, .Y2 = 2, .Color = 1},
        {.Kind = TShape::Kind::Ellipse, .X1 = 9, .Y1 = 0, .X2 = 0, .Y2 = 5, .Color = 2, .PenWidth = 2},
        {.Kind = TShape::Kind::Line, .X1 = 1, .Y1 = 2, .X2 = 3, .Y2 = 4, .Color = clWindowText},
        {.Kind = TShape::Kind::Text, .X1 = 0, .Y1 = 6, .X2 = 64, .Y2 = 34, .Color = 3, .Text = "/24"},
    });
    EXPECT_TRUE(Contains(svg, R"(<rect x="4" y="2" width="56" height="28" fill="#1"/>)")) << svg;
    // Halves exactly, whole numbers without a fraction.
    EXPECT_TRUE(
        Contains(svg, R"(<ellipse cx="4.5" cy="2.5" rx="4.5" ry="2.5" fill="none" stroke="#2" stroke-width="2"/>)"))
        << svg;
    // A line without a pen width is a pixel wide, with Qt's square ends; a system colour is the binding's.
    EXPECT_TRUE(Contains(
        svg, R"(<line x1="1" y1="2" x2="3" y2="4" stroke="system" stroke-width="1" stroke-linecap="square"/>)"))
        << svg;
    // Three quarters of 28 high, the baseline 0.3465 of the size below the middle (20).
    EXPECT_TRUE(Contains(svg, R"(x="32" y="27.2765")")) << svg;
    EXPECT_TRUE(Contains(svg, R"(font-size="21")")) << svg;
    EXPECT_TRUE(Contains(svg, R"(fill="#3">/24</text>)")) << svg;
    EXPECT_LT(svg.find("<rect"), svg.find("<ellipse"));  // later shapes on top
    EXPECT_LT(svg.find("<line"), svg.find("<text"));
}

TEST(PictureSvg, TextIsEscapedAndCharactersXmlCannotHoldAreLeftOut) {
    const std::string text = std::string("<a & \"b\">\t\x01\x1f\n") + '\0' + "c";
    const std::string svg = Svg({{.Kind = TShape::Kind::Text, .X2 = 10, .Y2 = 10, .Text = text}});
    EXPECT_TRUE(Contains(svg, ">&lt;a &amp; &quot;b&quot;&gt;\t\nc</text>")) << svg;
}

TEST(PictureSvg, CornersAtTheEndsOfIntSpanTheirWholeBox) {
    const std::string svg = Svg(
        {
            {.Kind = TShape::Kind::Rectangle, .X1 = INT_MAX, .Y1 = INT_MIN, .X2 = INT_MIN, .Y2 = INT_MAX},
            {.Kind = TShape::Kind::Ellipse, .X1 = INT_MIN, .Y1 = INT_MIN, .X2 = INT_MAX, .Y2 = INT_MIN + 1},
            {.Kind = TShape::Kind::Text, .X1 = 0, .Y1 = INT_MIN, .X2 = 1, .Y2 = INT_MAX, .PenWidth = INT_MIN},
        },
        -5, INT_MIN);
    EXPECT_TRUE(Contains(svg, R"(<rect x="-2147483648" y="-2147483648" width="4294967295" height="4294967295")"))
        << svg;
    EXPECT_TRUE(Contains(svg, R"(cx="-0.5" cy="-2147483647.5" rx="2147483647.5" ry="0.5")")) << svg;
    EXPECT_TRUE(Contains(svg, R"(font-size="1024")")) << svg;                        // the largest text drawn
    EXPECT_TRUE(Contains(svg, R"(viewBox="0 0 0 0" width="0" height="0")")) << svg;  // no negative size
}

}  // namespace
