#include "WebSpinEdit.h"

#include <emscripten.h>

#include "WebDom.h"
#include "WebPlatform.h"

namespace controls::web {

namespace {

// The code points of UTF-8 text; a broken sequence counts as one refused character.
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out += c;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace

WebSpinEdit::WebSpinEdit(TSpinEdit& spin, TApplication& application, int parentId)
    : WebControl(spin, application, "spinedit", parentId), spin_(spin) {}

void WebSpinEdit::AddState(TJson& state) const {
    state.Add("text", spin_.Text())
        .Add("value", spin_.Value())
        .Add("min", spin_.MinValue())
        .Add("max", spin_.MaxValue());
}

bool WebSpinEdit::Accepts(const std::string& typed) const {
    const char32_t separator = WebPlatform::DecimalSeparator();
    for (const char32_t c : CodePoints(typed))
        if (!TSpinEdit::AcceptsChar(c, separator)) return false;
    return !typed.empty();
}

void WebSpinEdit::Input(const std::string& type, const std::string& a, const std::string& b) {
    if (type == "type") {
        if (!Accepts(a)) {
            dom::Beep();
            return;
        }
        Dispatch([&] { spin_.SetText(b); });
    } else if (type == "edit") {
        Dispatch([&] { spin_.SetText(b); });
    } else if (type == "step") {
        Dispatch([&] { spin_.Step(a == "-1" ? -1 : 1); });
    } else if (type == "blur") {
        Dispatch([this] { spin_.FocusLost(); });
    }
}

}  // namespace controls::web

// The rule of typed characters, for the page to filter the text an input method commits.
extern "C" EMSCRIPTEN_KEEPALIVE int web_spin_accepts(int c) {
    return controls::TSpinEdit::AcceptsChar(static_cast<char32_t>(c), controls::web::WebPlatform::DecimalSeparator())
               ? 1
               : 0;
}
