#include "WebPlatform.h"

#include <emscripten.h>
#include <sys/random.h>

#include <stdexcept>

#include "WebDom.h"
#include "WebFont.h"
#include "WebPage.h"

namespace controls::web {

WebPlatform::WebPlatform() : measurer_(MeasureText) {}

void WebPlatform::Run() {
    WebPage::Current().Flush();
    dom::Ready();
}

// A modal form is left as it is, and no input reaches it.
void WebPlatform::Terminate() {
    WebPage::Current().Flush();
    dom::Ended();
}

// The page cannot block: the form shows, modal, as this event ends, and the other windows take
// no input until it is hidden (WebPage::Blocked, and the page makes them inert).
void WebPlatform::RunModal(TForm&) { WebPage::Current().Flush(); }

void WebPlatform::ShowError(const std::string& message) {
    WebPage::Current().Flush();
    dom::ShowError(message);
}

void WebPlatform::Beep() { dom::Beep(); }

void WebPlatform::Announce(const std::string& text) { dom::Announce(text); }

char32_t WebPlatform::DecimalSeparator() const {
    static const char32_t separator = dom::DecimalSeparator();
    return separator;
}

std::uint64_t WebPlatform::FreshSeed() {
    if (const auto fixed = dom::TestSeed()) return *fixed;
    std::uint64_t seed = 0;
    // Emscripten's getentropy is the browser's crypto.getRandomValues; it fails only without one.
    if (getentropy(&seed, sizeof seed) != 0) throw std::runtime_error("no random source");
    return seed;
}

}  // namespace controls::web
