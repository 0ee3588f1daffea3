/*
 * Drives the network address fields of the form as a user would and reads back what its change
 * handlers derive: class letter, subnet bits available, binary text and host address. SetText
 * leaves a value as typed, so some tests check the state before repair and then call FocusLost to
 * see it settled. Handlers cascade from one field to the next, so the order of the calls matters
 * within a test. The last test needs no form and calls the binary conversion directly.
 */
#include "SubnetFixture.h"

using controls::TObject;

namespace {

// The octets are the two ends of each class's range, so a boundary moved by one fails. The bits
// are the class's host bits less two: 24 - 2 = 22, 16 - 2 = 14, 8 - 2 = 6, with D and E counted
// like C.
TEST_F(SubnetTest, FirstOctetGivesTheClassAndTheBitsAvailable) {
    struct Case {
        int octet;
        const char* letter;
        int bits;
    } cases[] = {
        {1, "A", 22},   {127, "A", 22}, {128, "B", 14}, {191, "B", 14}, {192, "C", 6},
        {223, "C", 6},  {224, "D", 6},  {239, "D", 6},  {240, "E", 6},  {255, "E", 6},
    };
    for (const auto& c : cases) {
        form().IPSpinEdit1->SetValue(c.octet);
        EXPECT_EQ(form().NetworkClassEdit->Text(), c.letter) << c.octet;
        EXPECT_EQ(form().SubnetBitsSpinEdit->MaxValue(), c.bits) << c.octet;
        EXPECT_EQ(form().SubnetBitsAvailableEdit->Text(), std::to_string(c.bits)) << c.octet;
    }
}

TEST_F(SubnetTest, TypedValuesBelowTheRangeCountForTheClass) {
    form().IPSpinEdit1->SetText("0");
    EXPECT_EQ(form().NetworkClassEdit->Text(), "A");
    EXPECT_EQ(form().NetworkIPInBinaryEdit->Text().substr(0, 9), "00000000 ");
    form().IPSpinEdit1->SetText("-3");
    EXPECT_EQ(form().NetworkClassEdit->Text(), "E");
    // Leaving the field raises -3 to the minimum 1, and the class must be worked out again from
    // the repaired value.
    form().IPSpinEdit1->FocusLost();
    EXPECT_EQ(form().IPSpinEdit1->Text(), "1");
    EXPECT_EQ(form().NetworkClassEdit->Text(), "A");
}

TEST_F(SubnetTest, FewerBitsAvailableLowerTheChosenBits) {
    SetNetwork(10, 0, 0, 0);
    form().SubnetBitsSpinEdit->SetValue(20);
    int bitsRuns = 0;
    auto inner = form().SubnetBitsSpinEdit->OnChange;
    // Counts the runs but still calls the real handler, without which the subnet count below would
    // not be recomputed.
    form().SubnetBitsSpinEdit->OnChange = [&](TObject& s) {
        ++bitsRuns;
        inner(s);
    };
    // Class C allows 6 bits, so the 20 chosen under class A drops to 6, giving 2^6 = 64 subnets.
    form().IPSpinEdit1->SetValue(199);
    EXPECT_EQ(form().SubnetBitsSpinEdit->Text(), "6");
    EXPECT_EQ(bitsRuns, 1);
    EXPECT_EQ(form().SubnetBitsAvailableEdit->Text(), "6");
    EXPECT_EQ(form().NumberOfSubnetsEdit->Text(), "64");

    form().IPSpinEdit1->SetValue(10);  // more bits available: the choice stays
    EXPECT_EQ(form().SubnetBitsSpinEdit->Text(), "6");
    EXPECT_EQ(form().SubnetBitsSpinEdit->MaxValue(), 22);
}

TEST_F(SubnetTest, NetworkAddressShowsInBinary) {
    SetNetwork(10, 1, 2, 3);
    EXPECT_EQ(form().NetworkIPInBinaryEdit->Text(), "00001010 00000001 00000010 00000011 ");
    form().IPSpinEdit2->SetText("-5");  // typed, not yet repaired
    // The second group is what ConvertByteToBinaryString gives for -5.
    EXPECT_EQ(form().NetworkIPInBinaryEdit->Text(), "00001010 000002550255 00000010 00000011 ");
}

TEST_F(SubnetTest, EmptiedOrTooLargeOctetsAreRepairedAtOnce) {
    auto& f = form();
    f.IPSpinEdit1->SetText("");
    EXPECT_EQ(f.IPSpinEdit1->Text(), "1");
    EXPECT_EQ(f.NetworkClassEdit->Text(), "A");
    f.IPSpinEdit3->SetText("");
    EXPECT_EQ(f.IPSpinEdit3->Text(), "0");
    f.IPSpinEdit2->SetText("300");
    EXPECT_EQ(f.IPSpinEdit2->Text(), "255");
    EXPECT_EQ(f.NetworkIPInBinaryEdit->Text(), "00000001 11111111 00000000 00000000 ");
    f.IPSpinEdit4->SetText("-");  // not a number: reads as the minimum while the focus stays
    EXPECT_EQ(f.IPSpinEdit4->Text(), "-");
    EXPECT_EQ(f.IPSpinEdit4->Value(), 0);
    f.IPSpinEdit4->FocusLost();
    EXPECT_EQ(f.IPSpinEdit4->Text(), "0") << "once left, the field shows the value the program used";
}

TEST_F(SubnetTest, OnlyNetworkOctetsOneToThreeMoveTheHost) {
    auto& f = form();
    SetNetwork(199, 0, 0, 0);
    // 77 is below the 100 set next, so a chain run at that point would show as a raised octet.
    f.HostSpinEdit4->SetValue(77);
    const std::string split = f.HostNetworkPortionInBinaryEdit->Text();
    f.IPSpinEdit4->SetValue(100);
    EXPECT_EQ(Host(), "199.0.0.77");
    EXPECT_EQ(f.HostNetworkPortionInBinaryEdit->Text(), split);
    f.IPSpinEdit3->SetValue(5);  // copies octet 3, and the chain raises octet 4 to the network's
    EXPECT_EQ(Host(), "199.0.5.100");
}

// 256 holds 128 twice, so its first digit is 2 and the other seven are 0.
TEST(ConvertByteToBinaryString, GivesEightDigitsInRangeAndTheSameStepsOutside) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {
        {0, "00000000"}, {5, "00000101"}, {199, "11000111"}, {255, "11111111"},
        {256, "20000000"}, {-5, "000002550255"},
        // The extremes a typed octet can reach: each digit is the lowest byte of the quotient,
        // taken back off the rest, with no overflow on the way.
        {-2147483647 - 1, "00000000"}, {2147483647, "2551111111"}, {-2147483647, "1255255255255255255255"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertByteToBinaryString(c.value), c.text) << c.value;
}

}  // namespace
