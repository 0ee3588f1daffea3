#pragma once
// The text of a link to a situation of a program's window, as a page's address fragment or the
// command line gives it: "key=value&key=value", with or without a leading "#". Each program
// names its own keys; this reads and writes the shape they share.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace controls {

// The fields by key, each key and value %-decoded (a "%" not followed by two hex digits stays
// as it is). A part without "=" is skipped; of a repeated key the last counts.
using TLinkFields = std::map<std::string, std::string, std::less<>>;
TLinkFields ParseLinkFields(std::string_view text);

// The value of key as a number the way a spin edit reads its text (ParseInt32); none for a key
// that is missing or not a number.
std::optional<int> LinkNumber(const TLinkFields& fields, std::string_view key);
// The value of key as four such numbers joined by "." (an address); none unless there are four.
std::optional<std::array<int, 4>> LinkAddress(const TLinkFields& fields, std::string_view key);

// The fields in the given order, "key=value&...". Keys and values are the programs' own words
// and numbers, which need no escaping.
std::string JoinLinkFields(const std::vector<std::pair<std::string, std::string>>& fields);
std::string AddressText(const std::array<int, 4>& octets);

}  // namespace controls
