// A framed area in its colour, with its outer and inner bevels, that holds other controls.

#include "WebView.h"

namespace controls::web {

namespace {

const char* BevelName(TBevelCut cut) {
    switch (cut) {
    case TBevelCut::bvRaised: return "raised";
    case TBevelCut::bvLowered: return "lowered";
    // bvNone shares the final return with values outside the enumerators, so a name is returned in
    // every case.
    case TBevelCut::bvNone: break;
    }
    return "none";
}

}  // namespace

const char* PageKind(const TPanel&) { return "panel"; }

void AddState(const TPanel& panel, TJson& state) {
    state.Add("caption", panel.Caption())
        .Add("outer", BevelName(panel.BevelOuter()))
        .Add("inner", BevelName(panel.BevelInner()))
        .Add("bevelWidth", panel.BevelWidth());
}

}  // namespace controls::web
