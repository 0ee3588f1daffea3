#pragma once
// A picture as a list of simple shapes, so that icons and images are plain data the program
// draws up itself and the binding only paints.

#include <string>
#include <vector>

#include "Color.h"

namespace controls {

struct TShape {
    enum class Kind { Rectangle, Ellipse, Line, Text };
    Kind Kind = Kind::Rectangle;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // a box, or a line's two ends; Text is centred in the box
    TColor Color = clBlack;
    int PenWidth = 0;                    // 0: a filled shape
    std::string Text;  // drawn bold, three quarters of the box high

    bool operator==(const TShape&) const = default;
};

struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<TShape> Shapes;

    bool Empty() const { return Shapes.empty(); }
    bool operator==(const TPicture&) const = default;
};

}  // namespace controls
