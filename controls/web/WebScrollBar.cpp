// A scroll bar drawn by the page: two arrows, the trough and the thumb. Every user action goes
// to the model as the step it stands for: an arrow (button or key) is a line step, a click in
// the trough or a page key a page step, Home and End the ends, and a
// drag of the thumb a track to each position it reaches. The thumb stands where the model's
// position puts it; a disabled bar takes nothing.

#include "WebView.h"

#include <vector>

#include "controls/Repeat.h"
#include "controls/SpinEdit.h"

namespace controls::web {

namespace {

int Direction(const std::string& text) { return text == "-1" ? -1 : 1; }

}  // namespace

const char* PageKind(const TScrollBar&) { return "scrollbar"; }

void AddState(const TScrollBar& bar, TJson& state) {
    state.Add("min", bar.Min())
        .Add("max", bar.Max())
        .Add("position", bar.Position())
        .Add("largeChange", bar.LargeChange())
        .Add("vertical", bar.Kind() == TScrollBarKind::sbVertical)
        .Add("repeat", std::vector<int>{kRepeatDelayMs, kRepeatIntervalMs});
}

void Input(TScrollBar& bar, TWebVerb verb, const std::string& a, const std::string&, TApplication& application) {
    if (verb == TWebVerb::Line) {
        application.Dispatch([&] { bar.LineStep(Direction(a)); });
    } else if (verb == TWebVerb::Page) {
        application.Dispatch([&] { bar.PageStep(Direction(a)); });
    } else if (verb == TWebVerb::Track) {
        // A position that is no whole number is no drag; one outside the range the model clamps.
        if (const auto position = ParseInt32(a)) application.Dispatch([&] { bar.Track(*position); });
    }
}

}  // namespace controls::web
