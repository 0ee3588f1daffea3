#include "WebLink.h"

#include <emscripten.h>

namespace controls::web {

namespace {

std::function<std::string()>& Link() {
    static std::function<std::string()> link;
    return link;
}

}  // namespace

// The link changes only when what the page shows changes, which the page's flushes of the
// model's changes are. A drag flushes at every step and browsers refuse history calls that come
// too fast: the address is written at most every 200 ms, and only when the link differs. Once
// the program has ended nothing shows: the address loses its link, so that starting the program
// again (or opening the address anew) starts it afresh.
// clang-format off
EM_JS(void, web_link_keep, (), {
    const ui = Module.ui;
    const interval = 200;
    let started = false;
    let last = null;
    let timer = 0;
    let written = -interval;
    const current = () => UTF8ToString(_web_link());
    // The browser refuses history calls that come too fast, with an error: that write is left
    // out, and the next change writes the address again.
    const replace = (url) => {
        try {
            history.replaceState(history.state, "", url);
        } catch (e) {
            last = null;
        }
    };
    const write = () => {
        timer = 0;
        if (ui.isEnded) return;
        const link = current();
        if (link === last) return;
        last = link;
        written = performance.now();
        replace("#" + link);
    };
    // Before start-up has returned, what shows is the link the page was opened with.
    const changed = () => {
        if (started && !timer) timer = setTimeout(write, Math.max(0, written + interval - performance.now()));
    };
    // Plain names: emscripten's optimiser drops a destructuring here.
    const showAll = ui.showAll;
    const ended = ui.ended;
    ui.showAll = function (states) {
        showAll.call(this, states);
        changed();
    };
    // Ended, the desktop lets go of these, which hold the module: whatever still holds the
    // old desktop (the page's "Start it again" button, say) holds no module with it.
    ui.ended = function () {
        clearTimeout(timer);
        replace(location.pathname + location.search);
        ui.showAll = showAll;
        ui.ended = ended;
        ended.call(this);
    };
    setTimeout(() => {
        if (ui.isEnded) return;
        last = current();
        started = true;
    }, 0);
});
// clang-format on

void KeepAddressLink(std::function<std::string()> link) {
    Link() = std::move(link);
    web_link_keep();
}

}  // namespace controls::web

// The page asks for the link; the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_link() {
    static std::string text;
    const auto& link = controls::web::Link();
    text = link ? link() : std::string();
    return text.c_str();
}
