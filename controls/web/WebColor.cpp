#include "WebColor.h"

#include <cstdio>

namespace controls::web {

namespace {

// The light desktop palette: window and button faces light grey, text black on white.
TColor SystemColor(TColor color) {
    switch (color) {
    case clWindow: return clWhite;
    case clWindowText:
    case clBtnText: return clBlack;
    default: return 0xEFEFEF;  // clBtnFace, and a system colour the designs do not use
    }
}

}  // namespace

std::string CssColor(TColor color) {
    if (IsSystemColor(color)) color = SystemColor(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}

}  // namespace controls::web
