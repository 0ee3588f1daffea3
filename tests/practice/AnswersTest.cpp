// Answers as students write them: what each reader takes and what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/Answers.h"

using namespace practice;

namespace {

// One spelling and whether the reader takes it. The value is not stored, since the accepted
// spellings of a table all read as the same one.
struct Case {
    std::string text;
    bool accepted;
};

// Text that no reader takes: broken UTF-8, control characters, nothing at all.
const std::vector<std::string> kNeverAnswers = {
    "", "   ", "\xC2\xA0", "1\t", "\n1", "1\r", std::string("1\0", 2), "\x7F" "1", "1\xC2\x85",
    "\xFF", "1\xC3", "\xC0\xB1", "\xED\xA0\x80", "\xF4\x90\x80\x80",
};

// Zeros in front do not make an octet octal: "010" is 10, not 8. The blanks around may be no-break
// spaces as well as plain ones.
TEST(ReadDotted, LeadingZerosAndBlanksAroundGiveTheSameAddress) {
    const TAddress expected{10, 1, 0, 0};
    // The literal with \xA0 is split because a hex escape swallows every hex digit after it:
    // joined, the "10" of the address would become part of the escape.
    for (const std::string text :
         {"10.1.0.0", "010.001.000.000", "  10.1.0.0 ", "\xC2\xA0" "10.01.0.00\xE2\x80\xAF", "10.1.000.0"})
        EXPECT_EQ(ReadDotted(text), expected) << text;
    EXPECT_EQ(ReadDotted("255.255.255.255"), (TAddress{255, 255, 255, 255}));
}

TEST(ReadDotted, RefusesWhatIsNotFourOctets) {
    // Covers the wrong number of octets, empty ones, a value just over 255, a fourth digit even
    // when it is zero, a blank inside, other separators, signs and a prefix length. The full-width
    // digits show that only ASCII digits count.
    for (const std::string text :
         {"10.1.0", "10.1.0.0.0", "10.1.0.", ".10.1.0.0", "10..1.0", "256.0.0.0", "10.1.0.0000", "10. 1.0.0",
          "10,1,0,0", "+10.1.0.0", "-1.0.0.0", "10.1.0.0/8", "１０.1.0.0", "a.b.c.d"})
        EXPECT_EQ(ReadDotted(text), std::nullopt) << text;
    for (const std::string& text : kNeverAnswers) EXPECT_EQ(ReadDotted(text), std::nullopt);
}

// Each boundary may have a separator or none, as in the case that leaves out the middle one, but
// those used must be alike.
TEST(ReadBinary, SeparatorsOnlyBetweenOctetsAndOfOneKind) {
    const std::string bits = "11000000101010000000000100000001";
    // A refusal can come from the place of a blank alone: "1100000 010101000 ..." still has 32
    // digits, but its first blank follows the seventh.
    const std::vector<Case> cases = {
        {"11000000101010000000000100000001", true},
        {"11000000 10101000 00000001 00000001", true},
        {"11000000.10101000.00000001.00000001", true},
        {" 11000000 10101000 00000001 00000001 ", true},  // the calculator's own, a space after
        {"11000000 1010100000000001 00000001", true},
        {"1100000 010101000 00000001 00000001", false},
        {"11000000  10101000 00000001 00000001", false},
        {"11000000 10101000.00000001 00000001", false},
        {"11000000 10101000 00000001 0000000", false},
        {"11000000 10101000 00000001 000000011", false},
        {"11000000 10101000 00000001 00000002", false},
        {".11000000 10101000 00000001 00000001", false},
        {"11000000 10101000 00000001 0000000-", false},
    };
    for (const Case& c : cases) {
        const auto read = ReadBinary(c.text);
        EXPECT_EQ(read.has_value(), c.accepted) << c.text;
        // EXPECT_EQ does not end the test, so without this check a case wrongly refused would go
        // on to dereference an empty optional.
        if (read) {
            EXPECT_EQ(*read, bits) << c.text;
        }
    }
    for (const std::string& text : kNeverAnswers) EXPECT_EQ(ReadBinary(text), std::nullopt);
}

// The numbers are the part's first bit and its length. From bit 20 the next octet starts at 24, so
// a separator belongs after 24 - 20 = 4 digits.
TEST(ReadBits, APartIsGroupedWhereTheAddressOctetsMeet) {
    // The last 12 bits of an address: an octet boundary four digits in.
    EXPECT_EQ(ReadBits("0001 01001101", 20, 12), "000101001101");
    EXPECT_EQ(ReadBits("000101001101", 20, 12), "000101001101");
    // Split after eight digits, at bit 28 of the address, which is no octet boundary although the
    // group looks like a whole octet.
    EXPECT_EQ(ReadBits("00010100 1101", 20, 12), std::nullopt);
    // Eleven digits where twelve are due.
    EXPECT_EQ(ReadBits("0001 0100110", 20, 12), std::nullopt);
    // Bit 32 lies past the end of a 32-bit address, so even a text of the right length is refused.
    EXPECT_EQ(ReadBits("0", 32, 1), std::nullopt);
}

TEST(ReadPortion, TheWholePatternOrThePartAlone) {
    // 22 dashes and 10 digits. Standing alone, the part begins at bit 22 and meets the octet
    // boundary two digits in, which is why "00 01001101" is the grouped form.
    const std::string hostPart = "----------------------0001001101";  // a /22
    const std::vector<Case> cases = {
        {"-------- -------- ------00 01001101", true},
        {"--------.--------.------00.01001101", true},
        {"00 01001101", true},
        {"0001001101", true},
        {"-------- -------- -------0 01001101", false},  // one place too few
        {"-------- -------- -----000 01001101", false},  // one too many
        {"00000000 00000000 00000000 01001101", false},  // zeros where the part is not
        {"0001001101 ", true},
        {"000100110", false},
    };
    for (const Case& c : cases) {
        const auto read = ReadPortion(c.text, hostPart);
        EXPECT_EQ(read.has_value(), c.accepted) << c.text;
        if (read) {
            // Whichever form was written, the result is the part's digits without dashes or
            // separators.
            EXPECT_EQ(*read, "0001001101") << c.text;
        }
    }
    // Here the pattern is at fault, not the answer: all dashes leave no part to give, and "0-0"
    // has its digits in two separate runs.
    EXPECT_EQ(ReadPortion("0", std::string(32, '-')), std::nullopt);
    EXPECT_EQ(ReadPortion("0", "0-0"), std::nullopt);
}

TEST(ReadCount, ThousandsSeparatorsOnlyInGroupsOfThree) {
    // An empty value stands for a refusal, so one comparison of optionals checks both acceptance
    // and number.
    struct CountCase {
        std::string text;
        std::optional<std::uint64_t> value;
    };
    // The first group has one to three digits and each later one exactly three, with the same
    // separator throughout; a number without separators may have any length that fits. One above
    // UINT64_MAX must be refused, not wrapped round to 0.
    const std::vector<CountCase> cases = {
        {"16777216", 16777216},
        {"16,777,216", 16777216},
        {"16.777.216", 16777216},
        {"16 777 216", 16777216},
        {"16\xE2\x80\xAF" "777\xE2\x80\xAF" "216", 16777216},
        {" 1,022 ", 1022},
        {"0", 0},
        {"999", 999},
        {"1,000", 1000},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"1,6777,216", std::nullopt},
        {"16,777,21", std::nullopt},
        {"1677,7216", std::nullopt},
        {",777", std::nullopt},
        {"777,", std::nullopt},
        {"1234,567", std::nullopt},
        {"16,777.216", std::nullopt},
        {"16,,777", std::nullopt},
        {"16\xC2\xA0" "777", std::nullopt},  // the wide no-break space separates no groups
        {"-2", std::nullopt},
        {"+2", std::nullopt},
        {"2e3", std::nullopt},
        {"too large", std::nullopt},
    };
    for (const CountCase& c : cases) EXPECT_EQ(ReadCount(c.text), c.value) << c.text;
    for (const std::string& text : kNeverAnswers) EXPECT_EQ(ReadCount(text), std::nullopt);
}

// The result is upper case whatever was typed, so callers compare against capitals only.
TEST(ReadClassLetter, OneLetterAToEInEitherCase) {
    EXPECT_EQ(ReadClassLetter("b"), 'B');
    EXPECT_EQ(ReadClassLetter(" C "), 'C');
    EXPECT_EQ(ReadClassLetter("e"), 'E');
    // The letter must stand alone: "Class B" is refused although it contains a valid one.
    for (const std::string text : {"F", "AB", "Class B", "1", "ß"}) EXPECT_EQ(ReadClassLetter(text), std::nullopt) << text;
    for (const std::string& text : kNeverAnswers) EXPECT_EQ(ReadClassLetter(text), std::nullopt);
}

// Letter case and the number of blanks between words do not matter, and each full stop of the
// reserved phrase may be left out separately.
TEST(ReadRole, TheCalculatorsWordsInAnyCase) {
    EXPECT_EQ(ReadRole("Subnet Address"), TRole::SubnetAddress);
    EXPECT_EQ(ReadRole("  broadcast   ADDRESS "), TRole::BroadcastAddress);
    EXPECT_EQ(ReadRole("host"), TRole::Host);
    EXPECT_EQ(ReadRole("Reserved Subnet. DO NOT USE"), TRole::Reserved);
    EXPECT_EQ(ReadRole("reserved subnet do not use."), TRole::Reserved);
    // The whole phrase is needed, with its words apart: neither a first word alone, a plural nor
    // "SubnetAddress" run together is taken.
    for (const std::string text : {"Hosts", "Broadcast", "SubnetAddress", "Reserved"})
        EXPECT_EQ(ReadRole(text), std::nullopt) << text;
    for (const std::string& text : kNeverAnswers) EXPECT_EQ(ReadRole(text), std::nullopt);
}

}  // namespace
