#include <gtest/gtest.h>

#include <string>

#include "desktop/SvgPicture.h"

using controls::TPicture;
using controls::TShape;

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SvgPicture, DrawsEveryShapeAsTheBindingPaintsIt) {
    TPicture picture{.Width = 32, .Height = 16};
    picture.Shapes = {
        {.Kind = TShape::Kind::Rectangle, .X1 = 10, .Y1 = 12, .X2 = 2, .Y2 = 4, .Color = 0x804000},
        {.Kind = TShape::Kind::Ellipse, .X1 = 0, .Y1 = 0, .X2 = 8, .Y2 = 4, .Color = controls::clRed, .PenWidth = 2},
        {.Kind = TShape::Kind::Line, .X1 = 1, .Y1 = 2, .X2 = 3, .Y2 = 4, .Color = controls::clWindowText},
        {.Kind = TShape::Kind::Text, .X1 = 0, .Y1 = 0, .X2 = 32, .Y2 = 8, .Color = controls::clWhite, .Text = "a<&>b"},
    };
    const std::string svg = desktop::ToSvg(picture);
    EXPECT_TRUE(Contains(svg, "width=\"32\" height=\"16\" viewBox=\"0 0 32 16\"")) << svg;
    // Corners in any order make the same box; colours are 0x00BBGGRR.
    EXPECT_TRUE(Contains(svg, "<rect x=\"2\" y=\"4\" width=\"8\" height=\"8\" fill=\"#004080\" stroke=\"none\"/>")) << svg;
    EXPECT_TRUE(Contains(svg, "<ellipse cx=\"4\" cy=\"2\" rx=\"4\" ry=\"2\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2\"/>"))
        << svg;
    // A line without a pen width is still a pixel wide; a system colour is the desktop's.
    EXPECT_TRUE(Contains(svg, "stroke=\"currentColor\" stroke-width=\"1\"")) << svg;
    EXPECT_TRUE(Contains(svg, "font-size=\"6\"")) << svg;  // three quarters of 8
    EXPECT_TRUE(Contains(svg, ">a&lt;&amp;&gt;b</text>")) << svg;
    EXPECT_LT(svg.find("<rect"), svg.find("<text"));  // in the picture's order, later on top
}

}  // namespace
