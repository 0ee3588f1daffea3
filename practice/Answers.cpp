/*
 * Turns the text of an answer field into a value, or into nothing when it does not fit. The
 * readers share one gate, CleanAnswer, which decodes the bytes, refuses control characters and
 * gives back a trimmed view. Binary answers then go through ReadPlaces, which checks the grouping
 * against the octets of the address but leaves the number of places to its callers. ReadPortion
 * tries the full form of 32 places first and falls back to the bare digits. No state is kept
 * between calls.
 */
#include "Answers.h"

#include <vector>

#include "Texts.h"

namespace practice {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

// The code points of a text, or nothing for bytes that are not UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t point = 0;
        // The smallest value that needs a sequence of this length; anything below it is an
        // overlong form. C0 80 decodes to 0, which is under 0x80, and is refused.
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07u, least = 0x10000;
        } else {
            // A byte from 80 to BF only continues a sequence, and F8 and above start none.
            return std::nullopt;
        }
        // Comes before the continuation bytes are read, so the loop below cannot index past the
        // end of a cut-off sequence.
        if (text.size() - i < static_cast<std::size_t>(length)) return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits: E2 80 AF goes from 0x2 to 0x80 to 0x202F, the
            // narrow no-break space.
            point = point << 6 | (next & 0x3Fu);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Works on code points, not bytes, because the bytes 80 to 9F also occur inside ordinary UTF-8
// characters.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string_view TrimBlanks(std::string_view text) {
    // Goes round again after any removal, since the three kinds of blank may be mixed: a space
    // that only shows once a no-break space is gone falls in the next pass.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : {std::string_view(" "), kNoBreakSpace, kNarrowNoBreakSpace}) {
            if (StartsWith(text, blank)) text.remove_prefix(blank.size()), trimmed = true;
            if (EndsWith(text, blank)) text.remove_suffix(blank.size()), trimmed = true;
        }
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The places of an address in binary from position first on: digits, or "-" where allowDash,
// and between octets one separator of a single kind for the whole text.
std::optional<std::string> ReadPlaces(std::string_view text, int first, bool allowDash) {
    std::string places;
    char separator = '\0';
    bool afterSeparator = false;
    for (char c : text) {
        // The bit of the address the next digit would be. With first 18, a separator fits after
        // six digits (position 24) but not after eight (position 26).
        const int position = first + static_cast<int>(places.size());
        if (c == '0' || c == '1' || (allowDash && c == '-')) {
            places += c;
            afterSeparator = false;
        } else if (c == ' ' || c == '.') {
            // Refuses a separator at the start, one right after another and one inside an octet.
            if (places.empty() || afterSeparator || position % 8 != 0) return std::nullopt;
            if (separator != '\0' && separator != c) return std::nullopt;
            separator = c;
            afterSeparator = true;
        } else {
            return std::nullopt;
        }
        if (first + static_cast<int>(places.size()) > 32) return std::nullopt;
    }
    // A text ending in a dot has a separator with no octet after it.
    if (afterSeparator) return std::nullopt;
    return places;
}

}  // namespace

// The result points into text and is no copy, so text must outlive it. A text of blanks alone
// gives an empty view rather than nothing, so each reader has to refuse emptiness itself.
std::optional<std::string_view> CleanAnswer(std::string_view text) {
    const auto points = Decode(text);
    if (!points) return std::nullopt;
    for (char32_t c : *points)
        if (IsControl(c)) return std::nullopt;
    return TrimBlanks(text);
}

std::optional<TAddress> ReadDotted(std::string_view text) {
    const auto clean = CleanAnswer(text);
    if (!clean) return std::nullopt;
    TAddress address{};
    std::size_t octet = 0;
    int digits = 0;
    int value = 0;
    for (char c : *clean) {
        if (IsDigit(c)) {
            // At most three digits keep value within 999, so it cannot overflow and its range can
            // wait until the octet ends.
            if (++digits > 3) return std::nullopt;
            value = value * 10 + (c - '0');
        } else if (c == '.' && digits > 0 && octet < 3) {
            if (value > 255) return std::nullopt;
            address[octet++] = static_cast<std::uint8_t>(value);
            digits = value = 0;
        } else {
            return std::nullopt;
        }
    }
    // No dot follows the last octet, so it is checked here. "10.1.0" ends with octet at 2 and
    // "10.1.0." with no digits; both are refused.
    if (octet != 3 || digits == 0 || value > 255) return std::nullopt;
    address[3] = static_cast<std::uint8_t>(value);
    return address;
}

std::optional<std::string> ReadBits(std::string_view text, int first, int width) {
    if (first < 0 || width < 1 || first + width > 32) return std::nullopt;
    const auto clean = CleanAnswer(text);
    if (!clean) return std::nullopt;
    auto digits = ReadPlaces(*clean, first, false);
    // ReadPlaces accepts any length up to the end of the address, even none, so the exact width is
    // required here.
    if (!digits || static_cast<int>(digits->size()) != width) return std::nullopt;
    return digits;
}

// The "-" places may stand anywhere in the result; that they surround a single run is checked only
// in ReadPortion.
std::optional<std::string> ReadBitPattern(std::string_view text) {
    const auto clean = CleanAnswer(text);
    if (!clean) return std::nullopt;
    auto places = ReadPlaces(*clean, 0, true);
    if (!places || places->size() != 32) return std::nullopt;
    return places;
}

std::optional<std::string> ReadPortion(std::string_view text, const std::string& pattern) {
    const std::size_t first = pattern.find_first_not_of('-');
    const std::size_t last = pattern.find_last_not_of('-');
    // Has to precede the use of first as an index: a pattern of "-" alone has no first place, and
    // first would be npos.
    if (pattern.size() != 32 || first == std::string::npos) return std::nullopt;
    const std::size_t width = last - first + 1;
    // The part must be one run of places.
    if (pattern.substr(first, width).find('-') != std::string::npos) return std::nullopt;
    // A text that reads as a whole pattern is settled here: its "-" places must match those of
    // pattern one by one, or the answer is refused. The digits are not compared with the
    // pattern's; they are returned for the caller to judge.
    if (const auto whole = ReadBitPattern(text)) {
        for (std::size_t i = 0; i < 32; ++i)
            if (((*whole)[i] == '-') != (pattern[i] == '-')) return std::nullopt;
        return whole->substr(first, width);
    }
    // Passing first on keeps separators tied to the address's octets, not to the start of the
    // part.
    return ReadBits(text, static_cast<int>(first), static_cast<int>(width));
}

std::optional<std::uint64_t> ReadCount(std::string_view text) {
    const auto clean = CleanAnswer(text);
    if (!clean) return std::nullopt;
    std::string_view rest = *clean;
    std::string_view separator;
    std::uint64_t value = 0;
    int digits = 0;       // in the whole count
    int groupDigits = 0;  // since the last separator
    bool grouped = false;
    while (!rest.empty()) {
        if (IsDigit(rest.front())) {
            const auto digit = static_cast<std::uint64_t>(rest.front() - '0');
            // Tests for overflow without causing it: 18446744073709551615 still passes, while the
            // same number ending in 6 is refused instead of wrapping to 0.
            if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
            value = value * 10 + digit;
            ++digits, ++groupDigits;
            rest.remove_prefix(1);
            continue;
        }
        // Compared as a prefix because the narrow no-break space takes three bytes; the same
        // length is removed below.
        std::string_view found;
        for (std::string_view s : {std::string_view(","), std::string_view("."), std::string_view(" "),
                                   kNarrowNoBreakSpace})
            if (StartsWith(rest, s)) found = s;
        // The first separator fixes the kind, so "1,234.567" stops at the dot.
        if (found.empty() || (!separator.empty() && found != separator)) return std::nullopt;
        // The first group has one to three digits, every later one three.
        if (grouped ? groupDigits != 3 : (groupDigits < 1 || groupDigits > 3)) return std::nullopt;
        separator = found;
        grouped = true;
        groupDigits = 0;
        rest.remove_prefix(found.size());
    }
    // The end of the text closes the last group, so it is checked here: "1,234" passes, "1,23"
    // does not. A text without digits is refused too.
    if (digits == 0 || (grouped && groupDigits != 3)) return std::nullopt;
    return value;
}

std::optional<char> ReadClassLetter(std::string_view text) {
    const auto clean = CleanAnswer(text);
    // The size is in bytes, so a letter outside ASCII never passes as a single character.
    if (!clean || clean->size() != 1) return std::nullopt;
    char c = clean->front();
    if (c >= 'a' && c <= 'e') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'E') return std::nullopt;
    return c;
}

namespace {

// The words in lower case, one space between them, the full stops gone.
std::string RoleWords(std::string_view clean) {
    std::string words;
    for (char c : clean) {
        if (c == ' ' || c == '.') {
            // A run of spaces and full stops gives one space, and none at the start, so "Subnet.
            // DO" and "subnet do" come out alike.
            if (!words.empty() && words.back() != ' ') words += ' ';
            continue;
        }
        // Only ASCII letters are folded; the bytes of other letters stay as they are and have to
        // match exactly.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        words += c;
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

}  // namespace

std::optional<TRole> ReadRole(std::string_view text) {
    const auto clean = CleanAnswer(text);
    if (!clean) return std::nullopt;
    const std::string words = RoleWords(*clean);
    // Each role as the subnet list shows it, in the design's English and in the language
    // shown (the list's own texts, of the tabbed calculator's window): either is the role.
    struct Named {
        std::string_view shown;
        TRole role;
    };
    constexpr Named kRoles[] = {
        {"Subnet Address", TRole::SubnetAddress},
        {"Host", TRole::Host},
        {"Broadcast Address", TRole::BroadcastAddress},
        {"Reserved Subnet. DO NOT USE", TRole::Reserved},
    };
    // Both sides pass through RoleWords, so the table can hold the texts just as they are
    // displayed. The first match wins.
    for (const Named& named : kRoles)
        if (words == RoleWords(named.shown) || words == RoleWords(texts::Translated("SubnetForm", named.shown)))
            return named.role;
    return std::nullopt;
}

}  // namespace practice
