// A scroll bar drawn by the page: two arrows, the trough and the thumb, where the model's
// layout puts them. The page hands over every press as the model's bar takes it (a mouse's or
// a finger's, where it moves, its repeats, its end) at places along the bar in the bar's own
// pixels; what a press does is the model's. The page keeps the repeat's timer while the bar
// says a press repeats.

#include "WebView.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "controls/Repeat.h"

namespace controls::web {

namespace {

// The first n numbers of text, separated by spaces; none for anything else (a number missing,
// not finite, or anything after them).
template <std::size_t n>
std::optional<std::array<double, n>> Numbers(const std::string& text) {
    std::array<double, n> numbers{};
    const char* at = text.c_str();
    for (double& number : numbers) {
        char* end = nullptr;
        number = std::strtod(at, &end);
        if (end == at || !std::isfinite(number)) return std::nullopt;
        at = end;
    }
    while (*at == ' ') ++at;
    if (*at != '\0') return std::nullopt;
    return numbers;
}

}  // namespace

const char* PageKind(const TScrollBar&) { return "scrollbar"; }

void AddState(const TScrollBar& bar, TJson& state) {
    const TScrollBarLayout layout = bar.Layout();
    state.Add("min", bar.Min())
        .Add("max", bar.Max())
        .Add("position", bar.Position())
        .Add("vertical", bar.Kind() == TScrollBarKind::sbVertical)
        .Add("layout", std::vector<int>{layout.arrow, layout.trough, layout.thumb, layout.offset})
        .Add("repeating", bar.Repeating())
        .Add("repeat", std::vector<int>{kRepeatDelayMs, kRepeatIntervalMs});
}

void Input(TScrollBar& bar, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application) {
    if (verb == TWebVerb::Repeat) {
        application.Dispatch([&] { bar.Repeat(); });
        return;
    }
    if (verb == TWebVerb::Release) {
        application.Dispatch([&] { a == "cancel" ? bar.Cancel() : bar.Release(); });
        return;
    }
    // Numbers that are not what the verb carries are no press and no move.
    const auto place = Numbers<1>(a);
    if (!place) return;
    if (verb == TWebVerb::Press) {
        application.Dispatch([&] { bar.Press((*place)[0]); });
    } else if (verb == TWebVerb::Touch) {
        // A finger is as wide on the screen wherever it lands: over each part, its width in the
        // bar's pixels by that part's scale.
        const auto f = Numbers<4>(b);
        if (!f || (*f)[0] <= 0 || (*f)[1] <= 0) return;
        const TFingerReach reach{.thumb = kFingerWidth / (*f)[0], .arrows = kFingerWidth / (*f)[1]};
        application.Dispatch([&] { bar.Touch((*place)[0], reach, (*f)[2], (*f)[3]); });
    } else if (verb == TWebVerb::Slide) {
        // A mouse's move carries no place on the screen: only a finger's gesture needs one.
        const auto screen = b.empty() ? std::optional(std::array<double, 2>{}) : Numbers<2>(b);
        if (screen)
            application.Dispatch([&] { bar.MoveTo((*place)[0], (*screen)[0], (*screen)[1]); });
    }
}

}  // namespace controls::web
