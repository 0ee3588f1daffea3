// The one reader of the links' shape, as the model reads a window's link and practice reads
// its own: the same fields from the same text, and practice's limits on top, so a link too
// long or too wide cannot make an exercise.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/LinkFields.h"
#include "practice/PracticeLink.h"

using controls::ParseLinkFields;
using controls::TLinkFields;

namespace {

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

std::string NumberedFields(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "&k" : "k") + std::to_string(i) + "=" + std::to_string(i);
    return text;
}

TLinkFields NumberedMap(int count) {
    TLinkFields fields;
    for (int i = 0; i < count; ++i) fields["k" + std::to_string(i)] = std::to_string(i);
    return fields;
}

}  // namespace

TEST(LinkFields, TheModelAndPracticeReadTheSameFieldsWithinPracticesLimits) {
    const std::string longest(200, 'x'), tooLong(201, 'x');
    struct Case {
        std::string text;  // the fields, after "practice&" for practice
        TLinkFields fields;
        std::optional<TLinkFields> practice;  // where practice reads less
    };
    const Case cases[] = {
        {"", {}},
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1&a=2&a=3", {{"a", "3"}}},
        {"a&=&b=&&c==d", {{"", ""}, {"b", ""}, {"c", "=d"}}, TLinkFields{{"b", ""}, {"c", "=d"}}},
        {"%6E%65%74=%31%30", {{"net", "10"}}},
        {"a=%2d5&b=%2D5", {{"a", "-5"}, {"b", "-5"}}},
        {"a=%&b=%4&c=%zz&d=50%", {{"a", "%"}, {"b", "%4"}, {"c", "%zz"}, {"d", "50%"}}},
        {"a=%00", {{"a", std::string(1, '\0')}}},
        {"a=%C3%A9", {{"a", "\xC3\xA9"}}},
        {"ask=mask%2Ccounts&rows=%31,%zz", {{"ask", "mask,counts"}, {"rows", "1,%zz"}}},
        // A value too long is skipped, and the one before it of its key stands.
        {"net=" + longest, {{"net", longest}}},
        {"net=1&net=" + tooLong, {{"net", tooLong}}, TLinkFields{{"net", "1"}}},
        // Practice reads 32 parts, with or without "=", and no more.
        {NumberedFields(40), NumberedMap(40), NumberedMap(32)},
        {Repeated("x&", 31) + "a=1&b=2", {{"a", "1"}, {"b", "2"}}, TLinkFields{{"a", "1"}}},
    };
    for (const Case& c : cases) {
        const TLinkFields practice = c.practice.value_or(c.fields);
        for (const std::string head : {"", "#"}) {
            SCOPED_TRACE(head + c.text.substr(0, 60));
            EXPECT_EQ(ParseLinkFields(head + c.text), c.fields);
            const std::string link = head + (c.text.empty() ? "practice" : "practice&" + c.text);
            EXPECT_EQ(practice::ReadPracticeFields(link), practice);
        }
    }
}

TEST(LinkFields, PracticeReadsOnlyWhatStartsWithItsWord) {
    for (const char* link : {"", "#", "a=1", "##practice&a=1", "practicea=1", "practice=1&a=1", "%70ractice&a=1"})
        EXPECT_EQ(practice::ReadPracticeFields(link), std::nullopt) << link;
    // A link of the window itself starts with a field, which the model reads.
    EXPECT_EQ(ParseLinkFields("##a=1"), (TLinkFields{{"#a", "1"}}));
}
