// A static text: caption, alignment, word wrap, font, and a background of its own unless it
// is transparent. Its text is the element's text.

#include "WebView.h"

namespace controls::web {

namespace {

const char* AlignmentName(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify: return "right";
    case TAlignment::taCenter: return "center";
    // Left falls out of the switch, so a value outside the enumerators also gives "left".
    case TAlignment::taLeftJustify: break;
    }
    return "left";
}

}  // namespace

const char* PageKind(const TLabel&) { return "label"; }

void AddState(const TLabel& label, TJson& state) {
    state.Add("caption", label.Caption())
        .Add("transparent", label.Transparent())
        .Add("alignment", AlignmentName(label.Alignment()))
        .Add("wordWrap", label.WordWrap())
        .Add("accompanies", label.Accompanies() != nullptr);
}

}  // namespace controls::web
