/*
 * Carries a form's window state to the page and the user's acts on the window back to the form.
 * AddState writes what the page draws, and for the visible main form also how the desktop lies in
 * the viewport that WebPage keeps. KindInput takes the other way: it turns a verb and its texts
 * into a call on the form, run through Dispatch. It sends nothing to the page itself, since
 * WebPage flushes the changed views once the input is done.
 */
#include "WebForm.h"

#include <algorithm>

#include "WebMenu.h"
#include "WebPage.h"
#include "WebPicture.h"
#include "controls/SpinEdit.h"
#include "controls/Spoken.h"

namespace controls::web {

namespace {

// A sizeable border leaves the switch for the shared return, so a value outside the enum is named
// "sizeable" too.
const char* BorderName(TFormBorderStyle style) {
    switch (style) {
    case TFormBorderStyle::bsDialog: return "dialog";
    case TFormBorderStyle::bsSingle: return "single";
    case TFormBorderStyle::bsSizeable: break;
    }
    return "sizeable";
}

// The main results the window reads out, in their order: [{key, line, group}, ...].
std::string ResultLinesJson(const TForm& form) {
    std::string json = "[";
    for (const TResultLine& result : ResultLines(form)) {
        // The opening bracket alone has size 1, so the comma goes before each entry but the first;
        // no results give "[]".
        if (json.size() > 1) json += ',';
        json += "{\"key\":";
        AppendJsonString(json, result.key);
        json += ",\"line\":";
        AppendJsonString(json, result.line);
        json += ",\"group\":" + std::to_string(result.group) + "}";
    }
    return json + "]";
}

}  // namespace

WebForm::WebForm(TForm& form, TApplication& application) : WebControl(form, application, "form", 0), form_(form) {
    // The menu is shown as part of the form's state, so a change in it marks the form's view.
    if (form_.Menu()) form_.Menu()->SetView([this] { WebPage::Current().MarkChanged(*this); });
}

WebForm::~WebForm() {
    // The callback holds this, so it must be gone before the view is.
    if (form_.Menu()) form_.Menu()->SetView(nullptr);
}

void WebForm::AddState(TJson& state) const {
    // Without a menu, menuBar is 0, menu an empty array and menuState null. The active id is 0
    // when no view shows the active control.
    state.Add("caption", form_.Caption())
        .Add("icon", form_.Icon().Empty() ? std::string() : PictureSvg(form_.Icon(), true))
        .Add("border", BorderName(form_.BorderStyle()))
        .Add("closeBox", form_.BorderIcons().SystemMenu)
        .Add("modal", form_.Modal())
        .Add("placed", form_.Placed())
        .Add("moving", form_.Moving())
        .Add("activeWindow", form_.Active())
        .Add("front", form_.Front())
        .Add("main", Application().MainForm() == &form_)
        .Add("frame", TForm::kFrameWidth)
        .Add("title", TForm::kTitleHeight)
        .Add("menuBar", form_.Menu() ? TForm::kMenuBarHeight : 0)
        .AddJson("menu", form_.Menu() ? MenuJson(*form_.Menu()) : "[]")
        .AddJson("menuState", form_.Menu() ? MenuStateJson(*form_.Menu()) : "null")
        .Add("clientWidth", std::max(form_.ClientWidth(), 0))
        .Add("clientHeight", std::max(form_.ClientHeight(), 0))
        .Add("active", WebPage::Current().IdOf(form_.ActiveControl()))
        .AddJson("results", ResultLinesJson(form_));
    if (Application().MainForm() != &form_ || !form_.Visible()) return;
    // The desktop's layout in the page's viewport: the phone layout where the main window does
    // not fit, else the shift that keeps it in view, the shifted desktop still covering it all.
    if (!fittedTo_) fittedTo_ = form_.BoundsRect();
    const auto [width, height] = WebPage::Current().Viewport();
    const auto fit = TForm::FitInViewport(*fittedTo_, form_.Position() == TPosition::poDesigned, width, height);
    // Subtracting the shift widens a desktop moved left or up: with a width of 800 and a ShiftX of
    // -40, desktopWidth is 840, so its right edge still meets the viewport's.
    state.Add("layout", fit.Fits ? "desktop" : "phone")
        .Add("shiftX", fit.ShiftX)
        .Add("shiftY", fit.ShiftY)
        .Add("desktopWidth", width - fit.ShiftX)
        .Add("desktopHeight", height - fit.ShiftY);
}

void WebForm::KindInput(TWebVerb verb, const std::string& a, const std::string& b) {
    if (verb == TWebVerb::Close) {
        Dispatch([this] { form_.Close(); });
    } else if (verb == TWebVerb::Menu || verb == TWebVerb::MenuPress || verb == TWebVerb::MenuPoint ||
               verb == TWebVerb::MenuOpen || verb == TWebVerb::MenuLeave) {
        // Not wrapped in Dispatch here, because MenuInput dispatches the act itself.
        if (form_.Menu()) MenuInput(*form_.Menu(), verb, a, Application());
    } else if (verb == TWebVerb::Size) {
        const auto width = ParseInt32(a), height = ParseInt32(b);
        // Both numbers must parse, or the size stays. The lambda refers to these locals, so it
        // relies on Dispatch running it before returning.
        if (width && height) Dispatch([&] { form_.SizeByUser(*width, *height); });
    } else if (verb == TWebVerb::Activate) {
        Dispatch([this] { Application().Activate(&form_); });
    } else if (verb == TWebVerb::Move || verb == TWebVerb::Place) {
        const auto left = ParseInt32(a), top = ParseInt32(b);
        // Tests for a failed parse, not for zero: 0 is a valid coordinate.
        if (!left || !top) return;
        if (verb == TWebVerb::Move)
            Dispatch([&] { form_.MoveByUser(*left, *top); });
        else
            Dispatch([&] { form_.PlacedAt(*left, *top); });
    } else if (verb == TWebVerb::MoveEnd) {
        Dispatch([this] { form_.EndMove(); });
    }
}

}  // namespace controls::web
