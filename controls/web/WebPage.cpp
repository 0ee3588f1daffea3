#include "WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>

#include "WebControl.h"
#include "WebDom.h"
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
    for (int round = 0; round < kMostPaintRounds && !changed_.empty(); ++round) {
        std::vector<int> ids;
        ids.swap(changed_);
        std::vector<TForm*> painted;
        // All of them in one call to the page: [[id, state], ...].
        std::string states = "[";
        for (const int id : ids) {
            marked_[static_cast<std::size_t>(id - 1)] = false;
            const WebControl* view = Find(id);
            if (!view) continue;
            try {
                std::string state = view->State();
                if (states.size() > 1) states += ',';
                states += '[' + std::to_string(id) + ',' + state + ']';
            } catch (const std::exception& e) {
                // Nothing is to reach the page's event handler: the element keeps what it showed.
                emscripten_log(EM_LOG_ERROR, "%s: %s", view->Model().Name().c_str(), e.what());
            }
            auto* form = const_cast<TForm*>(view->Form());
            if (form && form->OnPaint && std::find(painted.begin(), painted.end(), form) == painted.end())
                painted.push_back(form);
        }
        states += ']';
        if (states.size() > 2) dom::Show(states);
        // What changed is painted, as a window system paints what was updated.
        for (TForm* form : painted)
            if (form->Showing() && application_) application_->Dispatch([form] { form->Paint(); });
    }
    flushing_ = false;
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
    if (!known) emscripten_log(EM_LOG_ERROR, "No input verb %s", verb.c_str());
    if (!known || !view || !application_ || application_->Terminated() || Blocked(*view)) return TWebKeyResult::Handled;
    const TWebKeyResult result = view->Input(*known, a, b);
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
