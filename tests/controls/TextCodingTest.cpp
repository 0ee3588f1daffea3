#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "controls/Utf8.h"

using controls::DecodeUtf8;
using controls::EncodeUtf8;

namespace {

// What the model writes out is UTF-8 that any reader takes: a character that UTF-8 cannot
// carry (a surrogate, a number past U+10FFFF) is not written as its bytes, and what is around
// it is kept.
TEST(Encode, WritesNoCharacterThatUtf8CannotCarry) {
    for (const char32_t bad : {char32_t{0xD800}, char32_t{0xDBFF}, char32_t{0xDC00}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        const std::string out = EncodeUtf8(std::u32string{U'a', bad, U'b'});
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out.front(), 'a');
        EXPECT_EQ(out.back(), 'b');
        for (const char32_t c : DecodeUtf8(out)) {
            EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF) << std::hex << static_cast<unsigned>(bad);
            EXPECT_LE(c, char32_t{0x10FFFF});
        }
    }
    EXPECT_EQ(EncodeUtf8(U"\U0001F600\u00E9\uFFFD"), "\xF0\x9F\x98\x80\xC3\xA9\xEF\xBF\xBD") << "what it can carry, unchanged";
}

// What comes in: a byte that does not go on a sequence it seemed to start is no part of it, and
// a sequence the text ends in the middle of is not finished with what lies past the text's end.
// Whatever stands for the broken bytes (nothing, or U+FFFD), the characters around them stay.
TEST(Decode, ABrokenSequenceTakesNoCharacterAroundIt) {
    const auto kept = [](std::string_view text) {
        std::u32string out = DecodeUtf8(text);
        std::erase(out, U'\uFFFD');
        return out;
    };
    EXPECT_EQ(kept("1\xC3(2"), U"1(2");
    EXPECT_EQ(kept("1\xE2\x82(2"), U"1(2");
    EXPECT_EQ(kept("1\xF0\x9F\x98 2"), U"1 2");
    const std::string longer = "12\xE2\x82\xAC";  // the euro sign, of which only two bytes are the text
    EXPECT_EQ(kept(std::string_view(longer).substr(0, 4)), U"12");
    EXPECT_EQ(DecodeUtf8(longer), U"12\u20AC");
}

}  // namespace
