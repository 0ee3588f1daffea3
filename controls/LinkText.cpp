/*
 * Reads numbers and addresses out of parsed link fields, and writes fields and addresses back as
 * text. Both readers answer nothing for a missing key and for a value ParseInt32 refuses alike, so
 * a caller cannot tell the two apart.
 */
#include "LinkText.h"

#include "SpinEdit.h"

namespace controls {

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
        // A dot must follow each number but the fourth, which must have none: "1.2.3" fails at i =
        // 2 and "1.2.3.4.5" at i = 3.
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
