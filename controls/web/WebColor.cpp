#include "WebColor.h"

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
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (const int part : {RedOf(color), GreenOf(color), BlueOf(color)}) {
        text += kHex[part >> 4];
        text += kHex[part & 0xF];
    }
    return text;
}

}  // namespace controls::web
