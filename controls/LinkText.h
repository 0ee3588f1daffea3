#pragma once
// The text of a link to a situation of a program's window, as a page's address fragment or the
// command line gives it: "key=value&key=value", with or without a leading "#" (LinkFields.h
// reads that shape). Each program names its own keys; this reads its numbers and addresses as
// the spin edits read them, and writes the shape.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LinkFields.h"

namespace controls {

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
