#include "WebPage.h"

#include <emscripten/console.h>
#include <emscripten/em_macros.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "WebControl.h"
#include "WebDom.h"
#include "WebLink.h"
#include "controls/SpinEdit.h"
#include "controls/Form.h"

namespace controls::web {

namespace {

// Paints that keep changing what they paint would otherwise never settle.
constexpr int kMostPaintRounds = 16;

}  // namespace

WebPage& WebPage::Current() {
    static WebPage page;
    return page;
}

int WebPage::Register(WebControl& view) {
    views_.push_back(&view);
    marked_.push_back(false);
    return static_cast<int>(views_.size());
}

void WebPage::Unregister(const WebControl& view) {
    const auto index = static_cast<std::size_t>(view.Id() - 1);
    if (index < views_.size()) views_[index] = nullptr;
}

WebControl* WebPage::Find(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > views_.size()) return nullptr;
    return views_[static_cast<std::size_t>(id - 1)];
}

int WebPage::IdOf(const TControl* control) const {
    if (!control) return 0;
    for (const WebControl* view : views_)
        if (view && &view->Model() == control) return view->Id();
    return 0;
}

void WebPage::MarkChanged(const WebControl& view) {
    const auto index = static_cast<std::size_t>(view.Id() - 1);
    if (index >= marked_.size() || marked_[index]) return;
    marked_[index] = true;
    changed_.push_back(view.Id());
}

void WebPage::Flush() {
    // A view shown may not flush again from within (a paint that fails shows an error).
    if (flushing_) return;
    flushing_ = true;
    // What changed is painted, as a window system paints what was updated, which may change
    // more; once the paints have settled, each view that changed on the way goes to the page
    // once, in one call (which may change more again, through the page's handlers).
    std::vector<int> ids;
    for (int round = 0; round < kMostPaintRounds && !changed_.empty(); ++round) {
        Paint(TakeChanged(ids));
        if (changed_.empty()) Show(std::exchange(ids, {}));
    }
    Show(ids);
    if (link_) link_->Show();
    flushing_ = false;
}

std::vector<TForm*> WebPage::TakeChanged(std::vector<int>& ids) {
    std::vector<TForm*> forms;
    for (const int id : std::exchange(changed_, {})) {
        marked_[static_cast<std::size_t>(id - 1)] = false;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        const WebControl* view = Find(id);
        auto* form = view ? const_cast<TForm*>(view->Form()) : nullptr;
        // What a control shows may change what its window reads out (WebForm's results).
        const int formId = IdOf(form);
        if (formId && std::find(ids.begin(), ids.end(), formId) == ids.end()) ids.push_back(formId);
        if (form && form->OnPaint && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    return forms;
}

void WebPage::Paint(const std::vector<TForm*>& forms) {
    for (TForm* form : forms)
        if (form->Showing() && application_) application_->Dispatch([form] { form->Paint(); });
}

void WebPage::Show(const std::vector<int>& ids) {
    // All of them in one call to the page: [[id, changes], ...].
    std::string states = "[";
    for (const int id : ids) {
        WebControl* view = Find(id);
        if (!view) continue;
        try {
            const std::string changes = view->Changes();
            if (states.size() > 1) states += ',';
            states += '[';
            states += std::to_string(id);
            states += ',';
            states += changes;
            states += ']';
        } catch (const std::exception& e) {
            // Nothing is to reach the page's event handler: the element keeps what it showed.
            emscripten_console_error((view->Model().Name() + ": " + e.what()).c_str());
        }
    }
    if (states.size() > 1) dom::Show(states + ']');
}

std::pair<int, int> WebPage::Viewport() {
    if (!viewport_) viewport_ = dom::Viewport();
    return *viewport_;
}

bool WebPage::Blocked(const WebControl& view) const {
    if (!application_) return true;
    for (const auto& form : application_->Forms())
        if (form->Modal() && form->Visible() && form.get() != view.Form()) return true;
    return false;
}

TWebKeyResult WebPage::Input(int id, const std::string& verb, const std::string& a, const std::string& b) {
    WebControl* view = Find(id);
    const auto known = VerbNamed(verb);
    if (!known) emscripten_console_error(("No input verb " + verb).c_str());
    if (!known || !application_ || application_->Terminated()) return TWebKeyResult::Handled;
    TWebKeyResult result = TWebKeyResult::Handled;
    if (*known == TWebVerb::Desktop) {
        const auto width = ParseInt32(a), height = ParseInt32(b);
        std::optional<TRect> desktop;
        if (width && height) desktop = TRect{0, 0, *width, *height};
        application_->Dispatch([&] { application_->SetDesktop(desktop); });
    } else if (*known == TWebVerb::Viewport) {
        // The main window's view says how the desktop is laid out in it (WebForm).
        const auto width = ParseInt32(a), height = ParseInt32(b);
        if (!width || !height) return result;
        viewport_ = {*width, *height};
        if (WebControl* main = Find(IdOf(application_->MainForm()))) MarkChanged(*main);
    } else if (*known == TWebVerb::Link) {
        // Whether it applies now or waits for a modal form is the model's to say.
        if (!link_) return result;
        link_->Follow(a);
    } else {
        if (!view || Blocked(*view)) return result;
        result = view->Input(*known, a, b);
        // This input may have closed the modal form a link waited for.
        if (link_) link_->Settle();
    }
    Flush();
    return result;
}

}  // namespace controls::web

// The page's one way in. The texts are copied before anything runs: the page writes the next
// input's texts over them.
extern "C" EMSCRIPTEN_KEEPALIVE int web_input(int id, const char* verb, const char* a, const char* b) {
    const std::string inputVerb(verb ? verb : ""), first(a ? a : ""), second(b ? b : "");
    return static_cast<int>(controls::web::WebPage::Current().Input(id, inputVerb, first, second));
}
