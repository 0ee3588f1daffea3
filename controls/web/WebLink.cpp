#include "WebLink.h"

#include <emscripten/console.h>

#include <exception>
#include <utility>

#include "WebDom.h"
#include "WebPage.h"

namespace controls::web {

WebLink::WebLink(TApplication& application, std::function<std::string()> link, TLinkFollower::TApply apply)
    : application_(application), link_(std::move(link)), follower_(application, std::move(apply)) {}

void WebLink::Follow(const std::string& link) { followed_ = follower_.Follow(link) || followed_; }

void WebLink::Settle() { followed_ = follower_.Settle() || followed_; }

// Worked out at each flush, which is cheap beside the flush itself; the page hears of it only
// when it differs. An ended program's last link goes to the address at once: starting it again
// reads the address.
void WebLink::Show() {
    const bool now = std::exchange(followed_, false) || application_.Terminated();
    std::string link;
    try {
        link = link_();
    } catch (const std::exception& e) {
        emscripten_console_error(e.what());
        return;
    }
    if (!now && link == shown_) return;
    shown_ = std::move(link);
    dom::ShowLink(shown_, now);
}

void KeepAddressLink(TApplication& application, const std::string& given, std::function<std::string()> link,
                     TLinkFollower::TApply apply) {
    // Lives as long as the program, as the page does.
    static WebLink kept(application, std::move(link), std::move(apply));
    dom::KeepLink(given);
    WebPage::Current().SetLink(&kept);
}

}  // namespace controls::web
