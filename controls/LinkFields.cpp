/*
 * Splits a link's fragment into named fields, at each "&" and then at the part's first "=". Names
 * and values are decoded after the split, so an escaped "&" or "=" stays inside its field.
 */
#include "LinkFields.h"

namespace controls {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A browser gives the fragment with what is not plain ASCII %-escaped.
std::string Decoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits: "%41" gives 4 * 16 + 1 = 65, "A", while "%4" at the end
        // or "%zz" is kept as written.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low < 0) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

}  // namespace

TLinkFields ParseLinkFields(std::string_view text, const TLinkLimits& limits) {
    if (text.starts_with('#')) text.remove_prefix(1);
    TLinkFields fields;
    // Skipped parts count towards the limit too, empty ones included.
    for (std::size_t parts = 0; !text.empty() && parts < limits.mostParts; ++parts) {
        const std::size_t end = text.find('&');
        const std::string_view part = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view value = part.substr(equals + 1);
        // Measured before decoding, so "%41" counts as three characters.
        if (value.size() > limits.longestValue) continue;
        // A name given twice keeps its last accepted value.
        fields.insert_or_assign(Decoded(part.substr(0, equals)), Decoded(value));
    }
    return fields;
}

}  // namespace controls
