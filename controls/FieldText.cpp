#include "FieldText.h"

#include "Utf8.h"

namespace controls {

bool IsFieldCharacter(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;             // C0, DEL, C1 (CR, LF, tab)
    if (c == 0x2028 || c == 0x2029) return false;                        // line and paragraph separators
    if (c == 0x061C || c == 0x200E || c == 0x200F) return false;         // the bidi marks ALM, LRM, RLM
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return false;  // embeddings, isolates
    return true;
}

std::string FieldText(std::string_view raw, int& place) {
    std::string kept;
    std::size_t i = 0;
    // Most texts are printable ASCII, all of which a field takes.
    while (i < raw.size() && raw[i] >= 0x20 && raw[i] < 0x7F) ++i;
    if (i == raw.size()) return std::string(raw);
    kept.reserve(raw.size());
    kept.append(raw.substr(0, i));
    int index = static_cast<int>(i);
    const int at = place;
    while (i < raw.size()) {
        const TUtf8Char c = NextUtf8(raw, i);
        if (c.valid) {
            if (IsFieldCharacter(c.code)) kept.append(raw.substr(i, static_cast<std::size_t>(c.length)));
            else if (index < at) --place;
            ++index;
        }
        i += static_cast<std::size_t>(c.length);
    }
    return kept;
}

std::string FieldText(std::string_view raw) {
    int place = 0;
    return FieldText(raw, place);
}

}  // namespace controls
