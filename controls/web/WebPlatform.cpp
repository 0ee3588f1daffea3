#include "WebPlatform.h"

#include <emscripten.h>

#include "WebDom.h"
#include "WebFont.h"
#include "WebPage.h"

namespace controls::web {

WebPlatform::WebPlatform() : measurer_(MeasureText) {}

void WebPlatform::Run() {
    WebPage::Current().Flush();
    dom::Ready();
}

// Ends the modal waits too: their forms are left as they are, and no input reaches them.
void WebPlatform::Terminate() {
    terminated_ = true;
    WebPage::Current().Flush();
    dom::Ended();
}

void WebPlatform::RunModal(TForm& form) {
    WebPage::Current().Flush();
    // The page can hold one suspended handler only: a modal form opened from within another
    // one's wait shows, but its caller goes on at once.
    if (waiting_) {
        emscripten_log(EM_LOG_WARN, "%s shown modally within another modal form: not waited for", form.Name().c_str());
        return;
    }
    waiting_ = true;
    while (form.Visible() && !terminated_) dom::WaitForHide();
    waiting_ = false;
}

void WebPlatform::ShowError(const std::string& message) {
    WebPage::Current().Flush();
    dom::ShowError(message);
}

void WebPlatform::Beep() { dom::Beep(); }

char32_t WebPlatform::DecimalSeparator() const {
    static const char32_t separator = dom::DecimalSeparator();
    return separator;
}

}  // namespace controls::web
