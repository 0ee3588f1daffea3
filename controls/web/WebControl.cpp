/*
 * Joins one model control to its element in the page, in both directions. Outward, a model change
 * only marks the view; later Changes builds a fresh State, compares it with the one given last and
 * returns the difference. Inward, Input sorts what the page reports: wheel turns, presses outside
 * a menu, keys and focus are handled here, and the rest goes to the kind's KindInput. Actions on
 * the model run inside Dispatch, and an answer is preset before the call, so it stands when the
 * action does not get as far as setting it.
 */
#include "WebControl.h"

#include <emscripten/console.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "WebColor.h"
#include "WebDom.h"
#include "WebFont.h"
#include "WebPage.h"
#include "WebWheel.h"
#include "controls/Form.h"

namespace controls::web {

WebControl::WebControl(TControl& control, TApplication& application, const char* kind, int parentId)
    : control_(control), application_(application), id_(WebPage::Current().Register(*this)) {
    dom::Create(id_, parentId, kind, control.Name());
    control_.SetView([this] { WebPage::Current().MarkChanged(*this); });
    // Only marked, not shown: AddState is virtual, and the derived view that overrides it is not
    // built yet while this constructor runs.
    WebPage::Current().MarkChanged(*this);
}

WebControl::~WebControl() {
    // The callback holds this, so the model must let go of it before the view is gone. The control
    // has to outlive its view.
    control_.SetView(nullptr);
    WebPage::Current().Unregister(*this);
}

const TForm* WebControl::Form() const {
    for (const TControl* c = &control_; c; c = c->Parent())
        if (const auto* form = dynamic_cast<const TForm*>(c)) return form;
    return nullptr;
}

std::string WebControl::Changes() {
    TJson state = State();
    // Reading the changes uses them up: the caller must deliver them, since the next call compares
    // with the state stored here.
    std::string changes = state.ChangesSince(given_);
    given_ = std::move(state);
    return changes;
}

TJson WebControl::State() const {
    TJson state;
    // Aligning in a window made very small can leave a control a negative size.
    state.Add("left", control_.Left())
        .Add("top", control_.Top())
        .Add("width", std::max(control_.Width(), 0))
        .Add("height", std::max(control_.Height(), 0))
        .Add("visible", control_.Visible())
        .Add("enabled", control_.Enabled())
        .Add("hint", control_.Hint())
        .Add("label", control_.AccessibleName())
        .Add("mainResult", control_.MainResult())
        .Add("color", CssColor(control_.Color()))
        .Add("font", CssFont(control_.Font()))
        .Add("fontColor", CssColor(control_.Font().Color));
    // SetStack does not mark the view, so a new place goes out with the next change that does.
    if (stack_ >= 0) state.Add("stack", stack_);
    AddState(state);
    return state;
}

namespace {

// The page's number for a key stroke (WebVerbs.def). A number that no page of this build
// sends is reported, once, and taken for no key.
std::optional<TKeyStroke> KeyStrokeOfNumber(std::string_view text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    constexpr int kModifiers = kWebShift | kWebCtrl | kWebAlt | kWebRepeat;
    const int key = number & ~kModifiers;
    // The whole text must be one number: "12x" stops before the end and "" does not parse, so both
    // are refused. The bound on key keeps the cast to TKey within the known keys.
    if (error != std::errc{} || end != text.data() + text.size() || number < 0 || key >= kKeyCount) {
        static bool reported = false;
        if (!std::exchange(reported, true)) emscripten_console_warn("The page sent a key stroke this build does not know");
        return std::nullopt;
    }
    return TKeyStroke{static_cast<TKey>(key),
                      {.Shift = (number & kWebShift) != 0, .Ctrl = (number & kWebCtrl) != 0, .Alt = (number & kWebAlt) != 0},
                      (number & kWebRepeat) != 0};
}

// "delta mode": a wheel's delta and its unit, as the page gives them.
std::pair<std::string, std::string> SplitAtSpace(const std::string& text) {
    const auto space = text.find(' ');
    // Only the first space splits: "120 0" gives "120" and "0", while "120" gives an empty unit.
    if (space == std::string::npos) return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

TWebKeyResult ToWebKeyResult(TKeyResult result) {
    switch (result) {
    case TKeyResult::krIgnored: return TWebKeyResult::Ignored;
    case TKeyResult::krCopy: return TWebKeyResult::Copy;
    case TKeyResult::krCut: return TWebKeyResult::Cut;
    case TKeyResult::krPaste: return TWebKeyResult::Paste;
    case TKeyResult::krHandled: break;
    }
    return TWebKeyResult::Handled;
}

}  // namespace

TWebKeyResult WebControl::Input(TWebVerb verb, const std::string& a, const std::string& b) {
    auto* control = dynamic_cast<TWinControl*>(&control_);
    TForm* form = control ? control->ParentForm() : nullptr;
    if (verb == TWebVerb::Wheel && control) {
        bool taken = false;
        const auto [delta, deltaMode] = SplitAtSpace(b);
        const int turn = WheelTurn(a, delta, deltaMode);
        if (turn == 0) return TWebKeyResult::Ignored;
        Dispatch([&] { taken = control->Wheel(turn); });
        return taken ? TWebKeyResult::Handled : TWebKeyResult::Ignored;
    }
    if (verb == TWebVerb::MenuOutside) {
        // Control and form are both null for a view whose control is no TWinControl, and would
        // compare equal, hence the second test of form.
        TMainMenu* menu = form == control && form ? form->Menu() : nullptr;
        bool taken = false;
        if (menu) Dispatch([&] { taken = menu->PressOutside(); });
        return taken ? TWebKeyResult::Handled : TWebKeyResult::Ignored;
    }
    // A form takes the keys of its menu bar, which is no control of its own.
    const bool formKey = verb == TWebVerb::Key && control == form;
    // The test of form comes first because a null control also has a null form, so TabStop is not
    // called through a null pointer. Beyond this branch only keys and focus remain.
    if (!form || (!control->TabStop() && !formKey) || (verb != TWebVerb::Key && verb != TWebVerb::Focus)) {
        KindInput(verb, a, b);
        return TWebKeyResult::Handled;
    }
    if (verb == TWebVerb::Focus) {
        const TFocusReason reason = a == "touch" ? TFocusReason::frTouch : TFocusReason::frOther;
        Dispatch([&] { form->FocusControl(*control, reason); });
        return TWebKeyResult::Handled;
    }
    const auto stroke = KeyStrokeOfNumber(a);
    if (!stroke) return TWebKeyResult::Ignored;
    // Taken unless the model says otherwise: a handler that fails leaves the key taken.
    TKeyResult result = TKeyResult::krHandled;
    Dispatch([&] { result = control->KeyStroke(*stroke, b); });
    return ToWebKeyResult(result);
}

void WebControl::KindInput(TWebVerb, const std::string&, const std::string&) {}

void WebControl::AddState(TJson&) const {}

}  // namespace controls::web
