/*
 * Passes strings by reference to the text routines of GeneralSubroutines and checks what they
 * become; the fixture is needed because that object exists only after StartUp.
 */
#include "SubnetFixture.h"

namespace {

TEST_F(SubnetTest, AddCommasToNumberString) {
    // Commas go in after every third character from the right, and a minus sign counts as a
    // character: "-254" has four, so one follows the sign, while "-12" has three and gets none.
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"", ""}, {"5", "5"}, {"12", "12"}, {"123", "123"}, {"1234", "1,234"}, {"65536", "65,536"},
        {"4194304", "4,194,304"}, {"16777216", "16,777,216"}, {"1234567890", "1,234,567,890"},
        {"-12", "-12"}, {"-254", "-,254"}, {"-1020", "-1,020"}, {"-123456", "-,123,456"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        GeneralSubroutines->AddCommasToNumberString(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST_F(SubnetTest, TheUnusedTextRoutines) {
    auto& g = *GeneralSubroutines;
    std::string text = "Subnet Calculator 1.0, {z}";
    g.ConvertToUpperCase(text);
    EXPECT_EQ(text, "SUBNET CALCULATOR 1.0, {Z}");

    // The number is the length to reach, not the count to add; a string already that long, or a
    // negative length, changes nothing.
    std::string right = "5", left = "5", longer = "12345";
    g.AddCharacterRHSToLengthenString(right, 3, '0');
    g.AddCharacterLHSToLengthenString(left, 3, '0');
    g.AddCharacterLHSToLengthenString(longer, 3, '0');
    g.AddCharacterRHSToLengthenString(longer, -7, '0');
    EXPECT_EQ(right, "500");
    EXPECT_EQ(left, "005");
    EXPECT_EQ(longer, "12345");

    // The second call finds 'A' in first, so the '\0' shows that it was overwritten.
    char first = 'x';
    g.ConvertToCharacter("About", first);
    EXPECT_EQ(first, 'A');
    g.ConvertToCharacter("", first);
    EXPECT_EQ(first, '\0');
}

}  // namespace
