// A bar between aligned controls, in its colour, with the split cursor.

#include "WebView.h"

namespace controls::web {

const char* PageKind(const TSplitter&) { return "splitter"; }

void AddState(const TSplitter& splitter, TJson& state) {
    state.Add("cursor", splitter.Cursor() == TCursor::crHSplit ? "col-resize" : "default");
}

}  // namespace controls::web
