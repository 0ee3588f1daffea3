/*
 * Ties one model control to one page element. The constructor registers the view for an id,
 * creates the element under it and hooks the model's change callback, which marks the view;
 * Changes later compares a fresh state with the one given last and returns the difference. The
 * other way, Input sends keys and focus for focusable controls to the model and leaves the rest to
 * the kind's KindInput.
 */
#include "WebControl.h"

#include <algorithm>
#include <utility>

#include "WebColor.h"
#include "WebDom.h"
#include "WebFont.h"
#include "WebPage.h"
#include "controls/Form.h"

namespace controls::web {

WebControl::WebControl(TControl& control, TApplication& application, const char* kind, int parentId)
    : control_(control), application_(application), id_(WebPage::Current().Register(*this)) {
    dom::Create(id_, parentId, kind, control.Name());
    control_.SetView([this] { WebPage::Current().MarkChanged(*this); });
    // Marked, not written: State calls the virtual AddState, which from this constructor would not
    // reach the derived class.
    WebPage::Current().MarkChanged(*this);
}

WebControl::~WebControl() {
    // The callback holds this, so it must be gone before the view is.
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
    std::string changes = state.ChangesSince(given_);
    // Replaced only after the comparison, which needs the old state.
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
    // The kind's fields follow the shared ones, in a fixed order, because ChangesSince pairs
    // fields by position.
    AddState(state);
    return state;
}

namespace {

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
    // A key or focus for a control without a parent form, or with TabStop off, also goes to
    // KindInput, which does nothing unless the kind overrides it.
    if (!form || !control->TabStop() || (verb != TWebVerb::Key && verb != TWebVerb::Focus)) {
        KindInput(verb, a, b);
        return TWebKeyResult::Handled;
    }
    if (verb == TWebVerb::Focus) {
        Dispatch([&] { form->FocusControl(*control, TFocusReason::frOther); });
        return TWebKeyResult::Handled;
    }
    const auto stroke = ParseKeyStroke(a);
    // A stroke that does not parse never reaches the model.
    if (!stroke) return TWebKeyResult::Ignored;
    // Taken unless the model says otherwise: a handler that fails leaves the key taken.
    TKeyResult result = TKeyResult::krHandled;
    Dispatch([&] { result = control->KeyStroke(*stroke, b); });
    return ToWebKeyResult(result);
}

void WebControl::KindInput(TWebVerb, const std::string&, const std::string&) {}

void WebControl::AddState(TJson&) const {}

}  // namespace controls::web
