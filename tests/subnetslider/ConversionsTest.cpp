/*
 * Checks the number conversions on their own, with values at and beyond their limits, and then
 * through the octet bars, whose handlers show each position in decimal and binary. The conversion
 * tests need no form; the OctetHandlers tests use the started window of SliderTest.
 */
#include <climits>
#include <cstdint>
#include <string>

#include "SliderFixture.h"

using controls::TLabel;
using controls::TScrollBar;

namespace {

TEST(DecToBin, EightDigitsOfTheLowestByte) {
    // Only the lowest eight bits are shown: 300 is 256 + 44 and gives the digits of 44. A negative
    // number gives zeros, not the low byte of its two's complement.
    const std::pair<int, const char*> cases[] = {
        {0, "00000000"},   {1, "00000001"},   {126, "01111110"}, {128, "10000000"}, {191, "10111111"},
        {192, "11000000"}, {223, "11011111"}, {255, "11111111"}, {300, "00101100"}, {-5, "00000000"},
        {INT_MIN, "00000000"}, {INT_MAX, "11111111"},
    };
    for (const auto& [value, bits] : cases) EXPECT_EQ(DecToBin(value), bits) << value;
}

TEST(BinToDec, OnesAreOneBitsAndAnythingElseZero) {
    // A character other than '1' still takes up a place as a zero, so "1x1" is 4 + 1 = 5. Digits
    // beyond the lowest 31 fall away, which keeps the result from turning negative.
    const std::pair<std::string, int> cases[] = {
        {"", 0},           {"101", 5},          {"11111111", 255}, {std::string(24, '1'), 16777215},
        {"11000000", 192}, {"1x1", 5},          {"0001", 1},
        {std::string(31, '1'), INT_MAX},
        {"1" + std::string(31, '0'), 0},     // only the lowest 31 bits are kept
        {std::string(40, '1'), INT_MAX},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(BinToDec(text), value) << "'" << text << "'";
}

TEST(PowerOfTwo, OneForNothingAndSaturatesFarBeyondAnyClass) {
    // 62 is the last exponent whose power fits a signed 64-bit integer; from 63 on the result
    // stays at INT64_MAX. Zero and negative exponents give 1.
    const std::pair<int, std::int64_t> cases[] = {
        {-3, 1}, {0, 1}, {1, 2}, {2, 4}, {22, 4194304}, {24, 16777216}, {30, 1073741824},
        {31, 2147483648}, {62, std::int64_t{1} << 62}, {63, INT64_MAX}, {INT_MAX, INT64_MAX},
    };
    for (const auto& [n, power] : cases) EXPECT_EQ(PowerOfTwo(n), power) << n;
}

using OctetHandlers = SliderTest;

TEST_F(OctetHandlers, EachBarShowsItsOctetInDecimalAndBinary) {
    // The controls are pointers to members, bound to the form only in the loop. The fourth bar
    // comes twice so that 0 is reached from 77; writing 0 to a bar already there would run no
    // handler.
    struct Case {
        TScrollBar* TSnform::*bar;
        TLabel* TSnform::*dec;
        TLabel* TSnform::*bin;
        int position;
        const char *decimal, *binary;
    } cases[] = {
        {&TSnform::FirstOctet, &TSnform::oct1dec, &TSnform::oct1bin, 126, "126", "01111110"},
        {&TSnform::SecondOctet, &TSnform::oct2dec, &TSnform::oct2bin, 255, "255", "11111111"},
        {&TSnform::thirdoctet, &TSnform::oct3dec, &TSnform::oct3bin, 128, "128", "10000000"},
        {&TSnform::FourthOctet, &TSnform::oct4dec, &TSnform::oct4bin, 77, "77", "01001101"},
        {&TSnform::FourthOctet, &TSnform::oct4dec, &TSnform::oct4bin, 0, "0", "00000000"},
    };
    for (const auto& c : cases) {
        TScrollBar& bar = *(f().*c.bar);
        bar.SetPosition(c.position);
        EXPECT_EQ((f().*c.dec)->Caption(), c.decimal) << bar.Name();
        EXPECT_EQ((f().*c.bin)->Caption(), c.binary) << bar.Name();
    }
}

TEST_F(OctetHandlers, AnUnchangedPositionRunsNothing) {
    SetOctets(10, 20, 30, 40);
    // A text the handler would never write: had it run, the caption would read "30".
    f().oct3dec->SetCaption("marker");
    f().thirdoctet->SetPosition(30);
    EXPECT_EQ(f().oct3dec->Caption(), "marker");
}

TEST_F(OctetHandlers, DraggingShowsEveryPositionAndTheNewPortions) {
    SetSubnetted(true);
    SelectClass(2);
    SetBorrowed(3);
    // With 3 bits borrowed, 77 is 01001101 and splits into 010 for the subnet and 01101 for the
    // host. The step to 78 changes only the host part, to 01110.
    f().FourthOctet->Track(76);
    f().FourthOctet->Track(77);
    EXPECT_EQ(f().oct4bin->Caption(), "01001101");
    EXPECT_EQ(f().subnetportion->Caption(), "010");
    EXPECT_EQ(f().hostportion->Caption(), "01101");
    f().FourthOctet->LineStep(+1);
    EXPECT_EQ(f().oct4dec->Caption(), "78");
    EXPECT_EQ(f().hostportion->Caption(), "01110");
}

}  // namespace
