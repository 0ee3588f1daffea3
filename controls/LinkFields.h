#pragma once
// The shape every link of the programs shares, "key=value&key=value" with or without a leading
// "#", as a page's address fragment or the command line gives it. Plain C++ with nothing but
// the standard library (target link_fields), so the model and practice read links alike.

#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace controls {

// The fields by key, each key and value %-decoded (a "%" not followed by two hex digits stays
// as it is). A part without "=" is skipped; of a repeated key the last counts.
using TLinkFields = std::map<std::string, std::string, std::less<>>;

// What a reader that trusts nothing may cut short: the parts read (with or without "="), and a
// value longer than this as given is skipped, so an earlier one of its key stands.
struct TLinkLimits {
    std::size_t mostParts = std::numeric_limits<std::size_t>::max();
    std::size_t longestValue = std::numeric_limits<std::size_t>::max();
};

TLinkFields ParseLinkFields(std::string_view text, const TLinkLimits& limits = {});

}  // namespace controls
