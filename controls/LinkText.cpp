/*
 * Reads and writes link fields. ParseLinkFields cuts the text into decoded pairs, from which
 * LinkNumber and LinkAddress pick one by key and convert it, giving nothing when it is missing or
 * malformed. JoinLinkFields and AddressText go the other way and escape nothing.
 */
#include "LinkText.h"

#include "SpinEdit.h"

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
        // Both digits must lie inside the text, so a trailing "%4" stays as written, while "%41"
        // gives 4 * 16 + 1 = 65, an "A".
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low < 0) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        // With the loop's own step this passes the whole escape, so a decoded "%" is not read
        // again: "%2541" becomes "%41".
        i += 2;
    }
    return decoded;
}

}  // namespace

TLinkFields ParseLinkFields(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    TLinkFields fields;
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view part = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        // Split first and decoded after, so an escaped "&" or "=" stays part of its key or value.
        // Only the first "=" divides: "a=b=c" gives "a" the value "b=c".
        fields.insert_or_assign(Decoded(part.substr(0, equals)), Decoded(part.substr(equals + 1)));
    }
    return fields;
}

std::optional<int> LinkNumber(const TLinkFields& fields, std::string_view key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    return ParseInt32(found->second);
}

std::optional<std::array<int, 4>> LinkAddress(const TLinkFields& fields, std::string_view key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    std::string_view rest = found->second;
    std::array<int, 4> octets{};
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const std::size_t dot = rest.find('.');
        const bool last = i + 1 == octets.size();
        // The first three numbers need a dot after them and the fourth must have none: "1.2.3"
        // fails at the third, "1.2.3.4.5" at the fourth.
        if (last != (dot == std::string_view::npos)) return std::nullopt;
        const auto octet = ParseInt32(std::string(rest.substr(0, dot)));
        if (!octet) return std::nullopt;
        octets[i] = *octet;
        rest = last ? std::string_view() : rest.substr(dot + 1);
    }
    return octets;
}

std::string JoinLinkFields(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        if (!text.empty()) text += '&';
        text += key + '=' + value;
    }
    return text;
}

std::string AddressText(const std::array<int, 4>& octets) {
    std::string text;
    for (const int octet : octets) {
        if (!text.empty()) text += '.';
        text += std::to_string(octet);
    }
    return text;
}

}  // namespace controls
