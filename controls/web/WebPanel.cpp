/*
 * Passes the panel's caption, its two bevels and their width to the page, each bevel as a word.
 */
#include "WebPanel.h"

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

WebPanel::WebPanel(TPanel& panel, TApplication& application, int parentId)
    : WebControl(panel, application, "panel", parentId), panel_(panel) {}

void WebPanel::AddState(TJson& state) const {
    state.Add("caption", panel_.Caption())
        .Add("outer", BevelName(panel_.BevelOuter()))
        .Add("inner", BevelName(panel_.BevelInner()))
        .Add("bevelWidth", panel_.BevelWidth());
}

}  // namespace controls::web
