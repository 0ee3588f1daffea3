/*
 * Sends the scroll bar's range and position to the page and turns the page's verbs into calls on
 * the model. Each call runs through Dispatch, and nothing here computes a position: the thumb
 * follows what the model reports afterwards.
 */
#include "WebScrollBar.h"

#include "controls/SpinEdit.h"

namespace controls::web {

namespace {

// Any text but "-1", even an empty one, counts as a step towards Max.
int Direction(const std::string& text) { return text == "-1" ? -1 : 1; }

}  // namespace

WebScrollBar::WebScrollBar(TScrollBar& bar, TApplication& application, int parentId)
    : WebControl(bar, application, "scrollbar", parentId), bar_(bar) {}

void WebScrollBar::AddState(TJson& state) const {
    state.Add("min", bar_.Min())
        .Add("max", bar_.Max())
        .Add("position", bar_.Position())
        .Add("largeChange", bar_.LargeChange())
        .Add("vertical", bar_.Kind() == TScrollBarKind::sbVertical);
}

void WebScrollBar::KindInput(TWebVerb verb, const std::string& a, const std::string&) {
    if (verb == TWebVerb::Line) {
        Dispatch([&] { bar_.LineStep(Direction(a)); });
    } else if (verb == TWebVerb::Page) {
        Dispatch([&] { bar_.PageStep(Direction(a)); });
    } else if (verb == TWebVerb::Track) {
        // A position that is no whole number is no drag; one outside the range the model clamps.
        if (const auto position = ParseInt32(a)) Dispatch([&] { bar_.Track(*position); });
    }
}

}  // namespace controls::web
