// The shape of a link's text: fields by key, %-decoded, the last of a repeated key counting;
// numbers and addresses read as a spin edit reads its text.

#include <gtest/gtest.h>

#include "controls/LinkText.h"

using controls::LinkAddress;
using controls::LinkNumber;
using controls::ParseLinkFields;
using controls::TLinkFields;

TEST(LinkText, FieldsAreSplitDecodedAndTheLastOfAKeyCounts) {
    struct Case {
        const char* text;
        TLinkFields fields;
    };
    // Parts are split at "&", then at their first "=": "c==d" gives key c with "=d", a part
    // without "=" such as "a" is dropped, and "=" alone is an empty key. One leading "#" goes, a
    // second belongs to the key. An incomplete or non-hex escape stays as written. The expected
    // NUL needs std::string(1, '\0'), since a plain "\0" literal would give an empty string.
    const Case cases[] = {
        {"", {}},
        {"#", {}},
        {"#a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1&a=2&a=3", {{"a", "3"}}},
        {"a&=&b=&&c==d", {{"", ""}, {"b", ""}, {"c", "=d"}}},
        {"%6E%65%74=%31%30", {{"net", "10"}}},
        {"a=%2d5&b=%2D5", {{"a", "-5"}, {"b", "-5"}}},
        {"a=%&b=%4&c=%zz&d=50%", {{"a", "%"}, {"b", "%4"}, {"c", "%zz"}, {"d", "50%"}}},
        {"a=%00", {{"a", std::string(1, '\0')}}},
        {"a=%C3%A9", {{"a", "\xC3\xA9"}}},
        {"##a=1", {{"#a", "1"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLinkFields(c.text), c.fields) << c.text;
}

TEST(LinkText, NumbersReadAsASpinEditReadsThem) {
    // Escapes are decoded before the number is read, so "%20%207" is two blanks and a 7. The value
    // of big is one past the largest 32-bit int, that of low the smallest one. A key that is
    // absent gives nullopt just as an unreadable value does.
    const TLinkFields fields = ParseLinkFields(
        "plain=42&neg=-5&plus=+3&blank=%20%207&trailing=7%20&empty=&big=2147483648&huge=99999999999&low=-2147483648"
        "&word=ten&arabic=%D9%A1&tab=%097&newline=%0A7");
    EXPECT_EQ(LinkNumber(fields, "plain"), 42);
    EXPECT_EQ(LinkNumber(fields, "neg"), -5);
    EXPECT_EQ(LinkNumber(fields, "plus"), 3);
    EXPECT_EQ(LinkNumber(fields, "blank"), 7);
    EXPECT_EQ(LinkNumber(fields, "low"), -2147483648);
    // Only a blank may lead a number, not a tab or a line break.
    for (const char* bad : {"trailing", "empty", "big", "huge", "word", "arabic", "tab", "newline", "missing"})
        EXPECT_EQ(LinkNumber(fields, bad), std::nullopt) << bad;
}

TEST(LinkText, AnAddressIsFourNumbersOrNothing) {
    const TLinkFields fields = ParseLinkFields(
        "ok=10.1.2.3&wide=999.-1.0.300&three=10.1.2&five=10.1.2.3.4&dots=...&end=10.1.2.&gap=10..2.3&word=a.b.c.d");
    EXPECT_EQ(LinkAddress(fields, "ok"), (std::array<int, 4>{10, 1, 2, 3}));
    // The four parts are not held to 0..255: 999 and -1 come through, so a caller needing a real
    // address must check the range itself.
    EXPECT_EQ(LinkAddress(fields, "wide"), (std::array<int, 4>{999, -1, 0, 300}));
    for (const char* bad : {"three", "five", "dots", "end", "gap", "word", "missing"})
        EXPECT_EQ(LinkAddress(fields, bad), std::nullopt) << bad;
}

TEST(LinkText, WrittenFieldsReadBack) {
    const std::string text =
        controls::JoinLinkFields({{"net", controls::AddressText({199, 0, 0, 64})}, {"bits", "2"}, {"page", "details"}});
    // Fields are written in the order given; sorted by key, bits would come first.
    EXPECT_EQ(text, "net=199.0.0.64&bits=2&page=details");
    const TLinkFields fields = ParseLinkFields(text);
    EXPECT_EQ(LinkAddress(fields, "net"), (std::array<int, 4>{199, 0, 0, 64}));
    EXPECT_EQ(LinkNumber(fields, "bits"), 2);
}
