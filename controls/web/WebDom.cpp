/*
 * Gives the C++ side plain functions for what the page's script does. The EM_JS bodies are
 * JavaScript that runs in the page; the functions in the dom namespace pass them strings as
 * pointers and turn their results into C++ types. Outgoing text is decoded by UTF8ToString during
 * the call, so a pointer need not outlive it. Text coming back is written into memory the C++ side
 * has set aside beforehand. Module.ui must exist before a function that uses it is called.
 */
#include "WebDom.h"

#include <emscripten.h>

#include <array>
#include <charconv>

// Module.ui is the page's desktop for this program (controls.js, WebControls.Desktop).

EM_JS(void, web_dom_create, (int id, int parentId, const char* kind, const char* name),
      { Module.ui.create(id, parentId, UTF8ToString(kind), UTF8ToString(name)); });

// The text is parsed without a check, so it must be complete JSON; JSON.parse throws on anything
// else, and no element of the batch is then shown.
EM_JS(void, web_dom_show, (const char* states), { Module.ui.showAll(JSON.parse(UTF8ToString(states))); });

EM_JS(void, web_dom_beep, (), { Module.ui.beep(); });

EM_JS(void, web_dom_clipboard, (const char* text), { Module.ui.clipboard(UTF8ToString(text)); });

EM_JS(void, web_dom_announce, (const char* text), { Module.ui.say(UTF8ToString(text)); });

EM_JS(void, web_dom_error, (const char* message), { Module.ui.showError(UTF8ToString(message)); });

EM_JS(void, web_dom_ended, (), { Module.ui.ended(); });

EM_JS(void, web_dom_ready, (), { Module.ui.ready(); });

EM_JS(void, web_dom_keep_link, (const char* given), { Module.ui.keepLink(UTF8ToString(given)); });

EM_JS(void, web_dom_show_link, (const char* link, bool now), { Module.ui.showLink(UTF8ToString(link), now); });

EM_JS(int, web_dom_measure, (const char* text, const char* font),
      { return Module.ui.measureText(UTF8ToString(text), UTF8ToString(font)); });

EM_JS(int, web_dom_decimal_separator, (), { return Module.ui.decimalSeparator(); });

// The length of the seed's text copied into out (at most size - 1 bytes), or -1 for none.
EM_JS(int, web_dom_test_seed, (char* out, int size), {
    const seed = globalThis.controlsTestSeed;
    if (typeof seed !== 'string') return -1;
    stringToUTF8(seed, out, size);
    return Math.min(lengthBytesUTF8(seed), size - 1);
});

EM_JS(void, web_dom_language, (char* to, int size), { stringToUTF8(Module.ui.language || "", to, size); });

// Answers 0 when the page has no catalogue, which tells the caller not to ask for the copy.
EM_JS(int, web_dom_catalogue_size, (), { return Module.ui.catalogue ? Module.ui.catalogue.length : 0; });

// Copies the whole catalogue with no limit and no closing zero: the memory at to must hold at
// least the bytes web_dom_catalogue_size reported.
EM_JS(void, web_dom_catalogue_copy, (unsigned char* to), { HEAPU8.set(Module.ui.catalogue, to); });

// <html lang> takes the language as a tag (pt-BR), as :lang() and assistive technology read it.
EM_JS(void, web_dom_set_language, (const char* language, const char* texts), {
    document.documentElement.lang = UTF8ToString(language).replace("_", "-");
    Module.ui.texts = JSON.parse(UTF8ToString(texts));
    // The page's title and description, looked up by the English the page was built with
    // (kept from the first start, so a start again looks up the English, not the last translation).
    const description = document.querySelector("meta[name=description]");
    WebControls.pageEnglish = WebControls.pageEnglish || { title: document.title, description: description && description.content };
    document.title = Module.ui.text(WebControls.pageEnglish.title);
    if (description) description.content = Module.ui.text(WebControls.pageEnglish.description);
});

EM_JS(int, web_dom_viewport_width, (), { return document.documentElement.clientWidth; });

EM_JS(int, web_dom_viewport_height, (), { return document.documentElement.clientHeight; });

namespace controls::web::dom {

// The strings cross as zero-terminated text, here and in the functions below, so a zero byte
// inside one would end it there.
void Create(int id, int parentId, const char* kind, const std::string& name) {
    web_dom_create(id, parentId, kind, name.c_str());
}

void Show(const std::string& states) { web_dom_show(states.c_str()); }

void Beep() { web_dom_beep(); }

void Clipboard(const std::string& text) { web_dom_clipboard(text.c_str()); }

void Announce(const std::string& text) { web_dom_announce(text.c_str()); }

void ShowError(const std::string& message) { web_dom_error(message.c_str()); }

void Ended() { web_dom_ended(); }

void Ready() { web_dom_ready(); }

void KeepLink(const std::string& given) { web_dom_keep_link(given.c_str()); }

void ShowLink(const std::string& link, bool now) { web_dom_show_link(link.c_str(), now); }

// Asks the page on every call; the widths are remembered by the MeasureText in WebFont.cpp, not
// here.
int MeasureText(const std::string& text, const std::string& cssFont) {
    return web_dom_measure(text.c_str(), cssFont.c_str());
}

// The number from the page is taken as a code point, 44 being a comma and 46 a full stop.
char32_t DecimalSeparator() { return static_cast<char32_t>(web_dom_decimal_separator()); }

std::optional<std::uint64_t> TestSeed() {
    // A 64-bit number has at most 20 digits, so 31 bytes and the closing zero leave ample room.
    std::array<char, 32> text{};
    const int length = web_dom_test_seed(text.data(), static_cast<int>(text.size()));
    if (length <= 0) return std::nullopt;
    std::uint64_t seed = 0;
    const char* end = text.data() + length;
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // The digits must fill the text and fit 64 bits. "42" gives 42; "42a" stops early, "-1" does
    // not parse as unsigned, and forty nines, cut to 31, overflow, so each of these gives none.
    if (error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

std::pair<int, int> Viewport() { return {web_dom_viewport_width(), web_dom_viewport_height()}; }

std::pair<std::string, std::string> Catalogue() {
    char language[32] = {};  // a language tag, a few letters; a longer one is cut, and finds no catalogue
    web_dom_language(language, static_cast<int>(sizeof language));
    // The size is asked first so that the string already has the room the copy fills. The
    // catalogue is held by its length, so zero bytes in it are kept.
    std::pair<std::string, std::string> given{language, std::string(static_cast<std::size_t>(web_dom_catalogue_size()), '\0')};
    // With no catalogue there may be nothing for the script to copy from, and HEAPU8.set would
    // throw on a missing one.
    if (!given.second.empty()) web_dom_catalogue_copy(reinterpret_cast<unsigned char*>(given.second.data()));
    return given;
}

// texts must be a JSON object even when there is nothing to translate, "{}" then, because the page
// parses it unchecked and an empty string would throw.
void SetLanguage(const std::string& language, const std::string& texts) {
    web_dom_set_language(language.c_str(), texts.c_str());
}

}  // namespace controls::web::dom
