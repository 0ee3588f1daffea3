#include <gtest/gtest.h>

#include <string>

#include "controls/qt/QtColor.h"
#include "desktop/SvgPicture.h"

using controls::TPicture;
using controls::TShape;

namespace {

// The shapes themselves are the shared writer's (tests/controls/PictureSvgTest.cpp); what the
// desktop adds is a file of its own and the colours its PNGs are painted in.
TEST(SvgPicture, IsAFileAtThePicturesSizeInTheColoursOfThePngs) {
    TPicture picture{.Width = 32, .Height = 16};
    picture.Shapes = {
        {.Kind = TShape::Kind::Rectangle, .X1 = 10, .Y1 = 12, .X2 = 2, .Y2 = 4, .Color = 0x804000},
        {.Kind = TShape::Kind::Rectangle, .X2 = 8, .Y2 = 8, .Color = controls::clBtnFace},
    };
    const std::string svg = desktop::ToSvg(picture);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_NE(svg.find(R"(viewBox="0 0 32 16" width="32" height="16")"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("100%"), std::string::npos) << "a file has no box to fill";
    // Colours are 0x00BBGGRR; a system colour is what Qt paints, not the file's text colour.
    EXPECT_NE(svg.find(R"(fill="#004080")"), std::string::npos) << svg;
    const std::string face = controls::qt::ToQColor(controls::clBtnFace).name().toStdString();
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"8\" height=\"8\" fill=\"" + face + "\"/>"), std::string::npos)
        << svg;
}

}  // namespace
