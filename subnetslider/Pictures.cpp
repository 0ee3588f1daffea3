/*
 * Draws the icon from a white ground, a black frame, digits, a groove and a thumb, listed from
 * back to front.
 */
#include "Pictures.h"

using namespace controls;

namespace {

constexpr TColor kBlue = 0xC00000;

// A pen width above 0 draws a frame; a filled black box here would hide the white ground. The
// frame ends at 31 to stay inside 32 pixels.
TShape Box(int x1, int y1, int x2, int y2, TColor color, int penWidth = 0) {
    return {.Kind = TShape::Kind::Rectangle, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .Color = color,
            .PenWidth = penWidth};
}

}  // namespace

// A slider under a row of binary digits: the program at a glance.
TPicture ProgramIconPicture() {
    TPicture p{.Width = 32, .Height = 32};
    p.Shapes = {
        Box(0, 0, 32, 32, clWhite),
        Box(0, 0, 31, 31, clBlack, 1),
        {.Kind = TShape::Kind::Text, .X1 = 2, .Y1 = 2, .X2 = 30, .Y2 = 14, .Color = clBlack, .Text = "1100"},
        {.Kind = TShape::Kind::Line, .X1 = 4, .Y1 = 23, .X2 = 28, .Y2 = 23, .Color = clGray, .PenWidth = 2},
        Box(17, 18, 22, 28, kBlue),
    };
    return p;
}
