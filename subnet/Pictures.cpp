/*
 * Builds two small pictures as lists of shapes in pixel coordinates, through helpers that each
 * fill in one shape. The order within a list matters: later shapes go over earlier ones, so the
 * background and the connecting lines come first.
 */
#include "Pictures.h"

using namespace controls;

namespace {

// Colours hold blue in the high byte and red in the low one: 0x804000 is blue 0x80, green 0x40 and
// no red.
constexpr TColor kNavy = 0x804000;
constexpr TColor kGreen = 0x40A040;

TShape Box(int x1, int y1, int x2, int y2, TColor color) {
    return {.Kind = TShape::Kind::Rectangle, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .Color = color};
}

TShape Line(int x1, int y1, int x2, int y2, TColor color, int width) {
    return {.Kind = TShape::Kind::Line, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .Color = color, .PenWidth = width};
}

TShape Text(int x1, int y1, int x2, int y2, TColor color, const char* text) {
    return {.Kind = TShape::Kind::Text, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .Color = color, .Text = text};
}

}  // namespace

// A prefix over four octets: three of network, one of host.
TPicture ProgramIconPicture() {
    TPicture p{.Width = 64, .Height = 64};
    p.Shapes = {
        Box(0, 0, 64, 64, kNavy),
        Text(0, 6, 64, 34, clWhite, "/24"),
        Box(4, 42, 16, 56, clYellow),
        Box(19, 42, 31, 56, clYellow),
        Box(34, 42, 46, 56, clYellow),
        Box(49, 42, 61, 56, clRed),
    };
    return p;
}

// One network above, its subnets below.
TPicture SubnetsPicture() {
    TPicture p{.Width = 60, .Height = 57};
    // The lines start at y 16, inside the upper box that ends at 18, so the box covers their
    // joint.
    p.Shapes = {
        Line(30, 16, 9, 40, clBlack, 2),
        Line(30, 16, 30, 40, clBlack, 2),
        Line(30, 16, 51, 40, clBlack, 2),
        Box(18, 2, 42, 18, kNavy),
        Box(2, 40, 17, 54, kGreen),
        Box(23, 40, 38, 54, kGreen),
        Box(44, 40, 59, 54, kGreen),
    };
    return p;
}
