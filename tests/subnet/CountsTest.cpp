/*
 * Drives a subnet form through its first octet and its bit count, and compares the counts and
 * masks it displays with fixed tables. Within a table the form is kept from row to row, so a row
 * starts from whatever the previous one left. SetValue is used for choices within range, SetText
 * for typed input, which can stay out of range until FocusLost. The last test feeds the
 * binary-to-decimal conversion from two edits of its own.
 */
#include "SubnetFixture.h"

using controls::TEdit;

namespace {

// Class A has 24 host bits, B has 16 and C has 8, with D and E counted like C. For 10/8 that gives
// 2^8 = 256 subnets of 2^16 - 2 = 65,534 hosts. Without the first and last subnet 254 remain, and
// 254 * 65,534 = 16,645,636. Zero bits is a case apart: no subnets, yet the usable hosts are the
// whole 2^24 addresses with nothing taken off.
TEST_F(SubnetTest, CountsFollowTheClassAndTheBits) {
    struct Case {
        int octet, bits;
        const char *subnets, *hosts, *usableSubnets, *usableHosts;
    } cases[] = {
        {10, 0, "0", "0", "0", "16,777,216"},     {10, 1, "2", "8,388,606", "0", "0"},
        {10, 8, "256", "65,534", "254", "16,645,636"}, {10, 22, "4,194,304", "2", "4,194,302", "8,388,604"},
        {150, 0, "0", "0", "0", "65,536"},        {150, 10, "1,024", "62", "1,022", "63,364"},
        {150, 14, "16,384", "2", "16,382", "32,764"}, {199, 0, "0", "0", "0", "256"},
        {199, 1, "2", "126", "0", "0"},          {199, 2, "4", "62", "2", "124"},
        {230, 6, "64", "2", "62", "124"},        {250, 2, "4", "62", "2", "124"},
    };
    auto& f = form();
    for (const auto& c : cases) {
        // The octet goes first because its class sets the upper limit of the bits field.
        f.IPSpinEdit1->SetValue(c.octet);
        f.SubnetBitsSpinEdit->SetValue(c.bits);
        const std::string label = std::to_string(c.octet) + "/" + std::to_string(c.bits);
        EXPECT_EQ(f.NumberOfSubnetsEdit->Text(), c.subnets) << label;
        EXPECT_EQ(f.NumberOfHostsPerSubnetEdit->Text(), c.hosts) << label;
        EXPECT_EQ(f.UseableSubnetsEdit->Text(), c.usableSubnets) << label;
        EXPECT_EQ(f.UseableHostsEdit->Text(), c.usableHosts) << label;
        // The highest subnet that can be chosen follows the displayed count, so the separators are
        // dropped before comparing: "1,024" becomes "1024".
        EXPECT_EQ(std::to_string(f.SelectASubnetSpinEdit->MaxValue()), [&] {
            std::string s = c.subnets;
            std::erase(s, ',');
            return s;
        }()) << label;
    }
}

// The mask has the ones of the class plus the chosen bits: 150/10 gives 16 + 10 = 26 ones, so the
// last octet is 11000000, or 192.
TEST_F(SubnetTest, MaskInBinaryAndDecimal) {
    struct Case {
        int octet, bits;
        const char *binary, *decimal;
    } cases[] = {
        {10, 0, "11111111 00000000 00000000 00000000", "255.000.000.000"},
        {10, 1, "11111111 10000000 00000000 00000000", "255.128.000.000"},
        {10, 22, "11111111 11111111 11111111 11111100", "255.255.255.252"},
        {150, 0, "11111111 11111111 00000000 00000000", "255.255.000.000"},
        {150, 10, "11111111 11111111 11111111 11000000", "255.255.255.192"},
        {150, 14, "11111111 11111111 11111111 11111100", "255.255.255.252"},
        {199, 0, "11111111 11111111 11111111 00000000", "255.255.255.000"},
        {199, 2, "11111111 11111111 11111111 11000000", "255.255.255.192"},
        {199, 6, "11111111 11111111 11111111 11111100", "255.255.255.252"},
    };
    auto& f = form();
    for (const auto& c : cases) {
        f.IPSpinEdit1->SetValue(c.octet);
        f.SubnetBitsSpinEdit->SetValue(c.bits);
        EXPECT_EQ(f.SubnetMaskInBinaryEdit->Text(), c.binary) << c.octet << "/" << c.bits;
        EXPECT_EQ(f.SubnetMaskEdit->Text(), c.decimal) << c.octet << "/" << c.bits;
    }
}

TEST_F(SubnetTest, ChangingTheBitsAloneLeavesTheHostSplit) {
    auto& f = form();
    f.SubnetBitsSpinEdit->SetValue(2);
    f.HostSpinEdit4->SetValue(77);
    const std::string network = f.HostNetworkPortionInBinaryEdit->Text();
    const std::string host = f.HostHostPortionInDecimalEdit->Text();
    f.SubnetBitsSpinEdit->SetValue(3);
    EXPECT_EQ(f.SubnetMaskEdit->Text(), "255.255.255.224");
    EXPECT_EQ(f.HostNetworkPortionInBinaryEdit->Text(), network);
    EXPECT_EQ(f.HostHostPortionInDecimalEdit->Text(), host);
    // The split is worked out again when a host octet changes. 77 becomes 78, which is 01001110,
    // and three subnet bits keep 010 of it.
    f.HostSpinEdit4->Step(+1);
    EXPECT_EQ(f.HostNetworkPortionInBinaryEdit->Text(), "11000111 00000000 00000000 010-----");
}

// Typed bit counts outside 0..M go through the same formulas until the focus leaves.
TEST_F(SubnetTest, TypedBitsOutOfRange) {
    // The start address is class C, with 8 host bits to share out. Typing 8 leaves 2^0 - 2 = -1
    // hosts, and typing -1 leaves 2^9 - 2 = 510. 2^62 still fits a signed 64-bit number and 2^63
    // does not, hence "too large". The choice limit stops at the largest int, and the mask stays
    // between 24 and 30 ones.
    struct Case {
        const char* typed;
        const char *subnets, *hosts, *usableSubnets, *usableHosts, *mask;
        int choiceMax;
    } cases[] = {
        {"8", "256", "-1", "254", "-,254", "255.255.255.252", 256},
        {"-1", "0", "510", "-2", "-1,020", "255.255.255.000", 0},
        {"abc", "0", "0", "0", "256", "255.255.255.000", 0},
        {"40", "1,099,511,627,776", "-2", "1,099,511,627,774", "-2,199,023,255,548", "255.255.255.252",
         2147483647},
        {"62", "4,611,686,018,427,387,904", "-2", "4,611,686,018,427,387,902", "-9,223,372,036,854,775,804",
         "255.255.255.252", 2147483647},
        {"63", "too large", "-2", "too large", "too large", "255.255.255.252", 2147483647},
        {"2147483647", "too large", "-2", "too large", "too large", "255.255.255.252", 2147483647},
        {"-2147483648", "0", "too large", "-2", "too large", "255.255.255.000", 0},
        {"-54", "0", "4,611,686,018,427,387,902", "-2", "-9,223,372,036,854,775,804", "255.255.255.000", 0},
    };
    auto& f = form();
    for (const auto& c : cases) {
        f.SubnetBitsSpinEdit->SetText(c.typed);
        EXPECT_EQ(f.NumberOfSubnetsEdit->Text(), c.subnets) << c.typed;
        EXPECT_EQ(f.NumberOfHostsPerSubnetEdit->Text(), c.hosts) << c.typed;
        EXPECT_EQ(f.UseableSubnetsEdit->Text(), c.usableSubnets) << c.typed;
        EXPECT_EQ(f.UseableHostsEdit->Text(), c.usableHosts) << c.typed;
        EXPECT_EQ(f.SubnetMaskEdit->Text(), c.mask) << c.typed;
        EXPECT_EQ(f.SelectASubnetSpinEdit->MaxValue(), c.choiceMax) << c.typed;
        // The host split must survive the typed count too.
        f.HostSpinEdit4->Step(+1);
        // Four groups of eight characters and three spaces make 35, so a longer or shorter group
        // would show here.
        EXPECT_EQ(f.HostNetworkPortionInBinaryEdit->Text().size(), 35u) << c.typed;
    }
    // Leaving the field lowers 9 to the class C limit of 6, and the counts follow: 2^6 = 64.
    f.SubnetBitsSpinEdit->SetText("9");
    f.SubnetBitsSpinEdit->FocusLost();
    EXPECT_EQ(f.SubnetBitsSpinEdit->Text(), "6");
    EXPECT_EQ(f.NumberOfSubnetsEdit->Text(), "64");
}

// A dash counts as a zero bit, so both halves of a host split can be converted: 01------ gives 64
// and --001101 gives 13.
TEST_F(SubnetTest, ConvertBinaryToDottedDecimal) {
    struct Case {
        const char *binary, *decimal;
    } cases[] = {
        {"11000111 00000000 00000000 01------", "199.000.000.064"},
        {"-------- -------- -------- --001101", "000.000.000.013"},
        {"11111111 11111111 11111111 11111100", "255.255.255.252"},
        {"1111", "240.000.000.000"},  // a short text ends in zero bits
        {"", "000.000.000.000"},
    };
    TEdit source{"source"}, destination{"destination"};
    for (const auto& c : cases) {
        source.SetText(c.binary);
        form().ConvertBinaryIPToDecimalAndDisplay(source, destination);
        EXPECT_EQ(destination.Text(), c.decimal) << c.binary;
    }
}

}  // namespace
