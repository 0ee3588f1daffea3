/*
 * Converts text between UTF-8, UTF-16 and code points, and maps positions between UTF-16 units and
 * code points. Malformed input is dropped, with no replacement character. NextUtf8 does the
 * decoding for DecodeUtf8 and ValidUtf8, which step on by the length it returns, so that length
 * must be at least 1 even for an invalid result or their loops would not end. AppendUtf8 does the
 * encoding for EncodeUtf8 and Utf8FromUtf16.
 */
#include "Utf8.h"

#include <algorithm>

namespace controls {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// at must be below text.size(), as the lead byte is read unchecked. E2 82 AC: the lead gives
// length 3 and code 2, the next byte makes it 0x82, the last 0x20AC.
TUtf8Char NextUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    int length = 0;
    char32_t code = 0, least = 0;
    // least is the smallest code that needs this length. It refuses overlong forms such as C0 80,
    // which would decode to 0. A continuation byte in the lead's place matches no pattern and is
    // invalid.
    if ((lead >> 5) == 0x6) length = 2, code = lead & 0x1F, least = 0x80;
    else if ((lead >> 4) == 0xE) length = 3, code = lead & 0x0F, least = 0x800;
    else if ((lead >> 3) == 0x1E) length = 4, code = lead & 0x07, least = 0x10000;
    else return {};
    // A character cut off by the end of the text is invalid; this also keeps the loop below inside
    // the text.
    if (text.size() - at < static_cast<std::size_t>(length)) return {};
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        if (!IsContinuation(c)) return {};
        code = (code << 6) | (c & 0x3F);
    }
    // The shortest form only, and only what Unicode can hold.
    if (code < least || IsSurrogate(code) || code > 0x10FFFF) return {};
    return {code, length, true};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const TUtf8Char c = NextUtf8(text, i);
        if (c.valid) out += c.code;
        i += static_cast<std::size_t>(c.length);
    }
    return out;
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    // Most texts are plain ASCII, and are copied as they are.
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    if (i == text.size()) return std::string(text);
    out.reserve(text.size());
    // i stands at the first byte that is not ASCII; all before it is copied in one go.
    out.append(text.substr(0, i));
    while (i < text.size()) {
        const TUtf8Char c = NextUtf8(text, i);
        if (c.valid) out.append(text.substr(i, static_cast<std::size_t>(c.length)));
        i += static_cast<std::size_t>(c.length);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // The same codes NextUtf8 refuses are left out here, so the output decodes again without loss.
    if (c > 0x10FFFF || IsSurrogate(c)) return;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC is split into 4, 6 and 6 bits, 2, 0x02 and 0x2C, and becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate appends nothing
        }
    }
    return out;
}

// Lone surrogates are not counted, as Utf8FromUtf16 drops them, so the index fits the converted
// text. With "a", U+1F600, "b", 2 units fall inside the pair and give 1, while 3 units give 2.
int CodePointIndex(std::u16string_view text, int units) {
    const auto end = static_cast<std::size_t>(std::clamp(units, 0, static_cast<int>(text.size())));
    int index = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const char16_t u = text[i];
        // The low half is looked for in the whole text, not just before end, so a pair that end
        // cuts is still seen as a pair.
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            if (i + 1 == end) break;  // inside the pair: at its start
            ++index;
            ++i;
        } else if (!IsHighSurrogate(u) && !IsLowSurrogate(u)) {
            ++index;
        }
    }
    return index;
}

int Utf16Offset(std::u32string_view text, int index) {
    // An index outside the text counts as its nearest end.
    const auto end = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(text.size())));
    int units = 0;
    for (std::size_t i = 0; i < end; ++i) units += text[i] > 0xFFFF ? 2 : 1;
    return units;
}

// The inverse of Utf16Offset. An offset inside a pair gives the index of that character, a
// negative one gives 0 and one past the end the text's size.
int CodePointIndex(std::u32string_view text, int utf16Offset) {
    int units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int next = units + (text[i] > 0xFFFF ? 2 : 1);
        if (next > utf16Offset) return static_cast<int>(i);
        units = next;
    }
    return static_cast<int>(text.size());
}

}  // namespace controls
