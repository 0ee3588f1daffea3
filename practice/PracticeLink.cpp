/*
 * Splits the practice part of a link into fields, reads single fields strictly and joins fields
 * into a link again. ReadPracticeFields comes first; its map is what the Field functions and
 * ReadSeries look values up in. Numbers pass through ReadWhole for digits and overflow, then
 * through Bounded for the caller's range. The joining side writes values unencoded, so callers
 * must pass text without "&" or "%".
 */
#include "PracticeLink.h"

namespace practice {

namespace {

constexpr std::string_view kPractice = "practice";
// Longer than any value a valid exercise has; a longer one is skipped unread.
constexpr std::size_t kLongestValue = 200;
// The word "practice" takes a part of its own, hence the one added where this is used.
constexpr std::size_t kMostFields = 32;

std::optional<std::uint64_t> ReadWhole(std::string_view text, std::size_t mostDigits) {
    // Leading zeros count towards the limit as well.
    if (text.empty() || text.size() > mostDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Needed for seeds: twenty digits can go past the largest 64-bit value.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::int64_t> Bounded(std::string_view text, std::int64_t low, std::int64_t high) {
    // Ten digits stay far below INT64_MAX, so the test after this matters only if the limit is
    // raised; it must stay ahead of the cast.
    const auto value = ReadWhole(text, 10);
    if (!value || *value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    const auto number = static_cast<std::int64_t>(*value);
    if (number < low || number > high) return std::nullopt;
    return number;
}

}  // namespace

std::optional<TPracticeFields> ReadPracticeFields(std::string_view text) {
    std::string_view rest = text.starts_with('#') ? text.substr(1) : text;
    if (!rest.starts_with(kPractice)) return std::nullopt;
    rest.remove_prefix(kPractice.size());
    // The word must end here: "practice" and "practice&seed=1" pass, "practices" does not.
    if (!rest.empty() && rest.front() != '&') return std::nullopt;
    // "practice" itself is the first part, one without "=", which the reader skips.
    TPracticeFields fields =
        controls::ParseLinkFields(text, {.mostParts = kMostFields + 1, .longestValue = kLongestValue});
    fields.erase("");
    return fields;
}

std::optional<std::string_view> FieldText(const TPracticeFields& fields, std::string_view key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    // The view points into the map, so it is good only while that entry lives unchanged.
    return std::string_view(found->second);
}

bool HasAnyKey(const TPracticeFields& fields, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (fields.contains(key)) return true;
    return false;
}

std::optional<TAddress> FieldAddress(const TPracticeFields& fields, std::string_view key) {
    const auto text = FieldText(fields, key);
    if (!text) return std::nullopt;
    // The reader of answers, but without the blanks it lets a student put around one.
    for (char c : *text)
        if ((c < '0' || c > '9') && c != '.') return std::nullopt;
    return ReadDotted(*text);
}

std::optional<std::int64_t> FieldNumber(const TPracticeFields& fields, std::string_view key, std::int64_t low,
                                        std::int64_t high) {
    const auto text = FieldText(fields, key);
    if (!text) return std::nullopt;
    return Bounded(*text, low, high);
}

std::optional<std::vector<std::int64_t>> FieldNumbers(const TPracticeFields& fields, std::string_view key,
                                                      std::int64_t low, std::int64_t high, std::size_t limit) {
    auto text = FieldText(fields, key);
    if (!text) return std::nullopt;
    std::vector<std::int64_t> numbers;
    std::string_view rest = *text;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a comma this takes all that is left. An empty piece fails in Bounded, so "",
        // "1,,2" and "1," give nothing rather than a shorter list.
        const auto number = Bounded(rest.substr(0, comma), low, high);
        // The limit is tested before adding: with a limit of 2, a third number refuses the whole
        // list.
        if (!number || numbers.size() == limit) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return numbers;
}

std::optional<TSeries> ReadSeries(const TPracticeFields& fields) {
    TSeries series;
    if (const auto seedText = FieldText(fields, "seed")) {
        // The largest 64-bit number has 20 digits, so any seed SeriesLink writes can be read back.
        const auto seed = ReadWhole(*seedText, 20);
        if (!seed) return std::nullopt;
        series.seed = *seed;
    }
    if (const auto levelText = FieldText(fields, "level")) {
        const auto level = ReadLevel(*levelText);
        if (!level) return std::nullopt;
        series.level = *level;
    }
    return series;
}

std::string SeriesLink(const TSeries& series) {
    std::vector<std::pair<std::string, std::string>> fields;
    // A series without a seed is written without one, so that reading it leaves the seed open
    // again.
    if (series.seed) fields.emplace_back("seed", std::to_string(*series.seed));
    fields.emplace_back("level", LevelText(series.level));
    return JoinPracticeFields(fields);
}

std::string JoinPracticeFields(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string text(kPractice);
    for (const auto& [key, value] : fields) text += "&" + key + "=" + value;
    return text;
}

std::string DottedText(const TAddress& address) {
    std::string text;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(address[i]);
    }
    return text;
}

}  // namespace practice
