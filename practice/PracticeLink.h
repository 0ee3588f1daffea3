#pragma once
// The practice part of a link: "practice" first, then key=value fields joined by "&",
//
//     practice&net=199.0.0.0&bits=2&host=199.0.0.77&subnet=2&ask=mask,counts
//     practice&seed=12345&level=bc-medium
//
// with or without a leading "#", keys and values %-decoded: the programs' own links' shape, read
// by their reader (controls/LinkFields.h).
// Reading never throws and trusts nothing: a field without "=", an unknown key, a value too
// long or a number out of its bounds is skipped (of a repeated key the last counts), and the
// exercise made of what is left is checked as a whole by its reader.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/LinkFields.h"
#include "practice/Answers.h"
#include "practice/Level.h"

namespace practice {

using TPracticeFields = controls::TLinkFields;

// The fields of a practice link; nothing when the text does not start with "practice".
std::optional<TPracticeFields> ReadPracticeFields(std::string_view text);

// A field's value read strictly: an address in plain dotted decimal, a whole number of at most
// ten digits within bounds, a comma-separated list of such numbers (at most limit of them).
std::optional<TAddress> FieldAddress(const TPracticeFields& fields, std::string_view key);
std::optional<std::int64_t> FieldNumber(const TPracticeFields& fields, std::string_view key, std::int64_t low,
                                        std::int64_t high);
std::optional<std::vector<std::int64_t>> FieldNumbers(const TPracticeFields& fields, std::string_view key,
                                                      std::int64_t low, std::int64_t high, std::size_t limit);
std::optional<std::string_view> FieldText(const TPracticeFields& fields, std::string_view key);
bool HasAnyKey(const TPracticeFields& fields, std::initializer_list<std::string_view> keys);

// A series: its seed, which makes it reproducible, and its level. Without a seed ("practice",
// "practice&level=bc-medium") the program draws a fresh one; without a level the series is of
// the easiest.
struct TSeries {
    std::optional<std::uint64_t> seed;
    TLevel level;
    bool operator==(const TSeries&) const = default;
};
// None when a seed or a level is there but does not read.
std::optional<TSeries> ReadSeries(const TPracticeFields& fields);
std::string SeriesLink(const TSeries& series);

// "practice&" and the fields in the order given.
std::string JoinPracticeFields(const std::vector<std::pair<std::string, std::string>>& fields);
std::string DottedText(const TAddress& address);

}  // namespace practice
