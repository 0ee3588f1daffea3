/*
 * Tells the page which cursor the splitter shows.
 */
#include "WebSplitter.h"

namespace controls::web {

WebSplitter::WebSplitter(TSplitter& splitter, TApplication& application, int parentId)
    : WebControl(splitter, application, "splitter", parentId), splitter_(splitter) {}

void WebSplitter::AddState(TJson& state) const {
    // Only crHSplit becomes a resize cursor; any other cursor is sent as "default".
    state.Add("cursor", splitter_.Cursor() == TCursor::crHSplit ? "col-resize" : "default");
}

}  // namespace controls::web
