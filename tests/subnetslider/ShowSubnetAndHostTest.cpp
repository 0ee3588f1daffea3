/*
 * Cuts the bits after the network part into a subnet and a host string and checks the captions,
 * colours and positions that follow. Tests move the controls as a user would and let the handlers
 * refresh the labels; where no handler runs, they call ShowSubnetAndHost themselves. Expected
 * positions rest on the fixture's 7 pixels a character.
 */
#include <string>

#include "SliderFixture.h"

using controls::clAqua;
using controls::clYellow;
using controls::TColor;

namespace {

constexpr TColor kLightRed = 0x8080FF;

class Portions : public SliderTest {
protected:
    void SetUp() override {
        SliderTest::SetUp();
        // Start-up leaves the box unchecked and both portion labels hidden.
        SetSubnetted(true);
    }

    // Both portion labels sit against ClassSelect, 15 pixels apart.
    void ExpectPlacedAgainstClassSelect(const std::string& where) {
        EXPECT_EQ(f().hostportion->Left() + f().hostportion->Width(), f().ClassSelect->Left()) << where;
        EXPECT_EQ(f().subnetportion->Left() + f().subnetportion->Width() + 15, f().hostportion->Left()) << where;
    }
};

TEST_F(Portions, CutAtTheBorrowedBitsAndMarkedByTextAndColour) {
    const TColor window = f().Color();
    // In the first case 10 and 200 are 00001010 11001000, cut after 4 bits; the host is 10 * 256 +
    // 200 = 2760. Octet 2 takes no part in class 1.
    struct Case {
        int itemIndex, o2, o3, o4, borrowedBits;
        std::string subnet, host, subnetLine, hostLine;
        TColor subnetColor, hostColor;
    } cases[] = {
        {1, 0, 10, 200, 4, "0000", "101011001000", "Subnet number 0 not a useable subnet ", "Host number 2760",
         kLightRed, window},
        {0, 1, 0, 0, 8, "00000001", std::string(16, '0'), "Subnet number 1", "Network address ", window, clAqua},
        {2, 0, 0, 255, 2, "11", "111111", "Subnet number 3 not a useable subnet ", "Broadcast address ", kLightRed,
         clYellow},
        {2, 0, 0, 77, 3, "010", "01101", "Subnet number 2", "Host number 13", window, window},
        // Leaving a special case brings the window's colour back.
        {2, 0, 0, 76, 3, "010", "01100", "Subnet number 2", "Host number 12", window, window},
        {0, 255, 255, 255, 22, std::string(22, '1'), "11", "Subnet number 4194303 not a useable subnet ",
         "Broadcast address ", kLightRed, clYellow},
    };
    for (const auto& c : cases) {
        // The class goes first because the slider's range follows it: the last case needs 22 bits,
        // more than class 2 before it has.
        SelectClass(c.itemIndex);
        SetOctets(f().FirstOctet->Position(), c.o2, c.o3, c.o4);
        SetBorrowed(c.borrowedBits);
        const std::string where = "class " + std::to_string(c.itemIndex) + ", octet 4 " + std::to_string(c.o4);
        EXPECT_EQ(f().subnetportion->Caption(), c.subnet) << where;
        EXPECT_EQ(f().hostportion->Caption(), c.host) << where;
        EXPECT_EQ(f().thissubnet->Caption(), c.subnetLine) << where;
        EXPECT_EQ(f().thishost->Caption(), c.hostLine) << where;
        EXPECT_EQ(f().thissubnet->Color(), c.subnetColor) << where;
        EXPECT_EQ(f().subnetportion->Color(), c.subnetColor) << where;
        EXPECT_EQ(f().thishost->Color(), c.hostColor) << where;
        EXPECT_EQ(f().hostportion->Color(), c.hostColor) << where;
        ExpectPlacedAgainstClassSelect(where);
    }
}

TEST_F(Portions, NoBorrowedBitsLeaveAnEmptyUnusableSubnet) {
    SelectClass(0);
    SetOctets(10, 1, 2, 3);
    // The slider starts with a minimum of 2, which would keep 0 out.
    f().BorrowedBits->SetMin(0);
    SetBorrowed(0);
    EXPECT_EQ(f().subnetportion->Caption(), "");
    EXPECT_EQ(f().hostportion->Caption(), "000000010000001000000011");
    EXPECT_EQ(f().thissubnet->Caption(), "Subnet number 0 not a useable subnet ");
    EXPECT_EQ(f().subnetportion->Color(), kLightRed);
    // All 24 bits belong to the host: 1 * 65536 + 2 * 256 + 3.
    EXPECT_EQ(f().thishost->Caption(), "Host number 66051");
    ExpectPlacedAgainstClassSelect("no bits");
}

TEST_F(Portions, BorrowedBitsBeyondTheHostPartLeaveAnEmptyHost) {
    SelectClass(0);
    SetBorrowed(20);
    SetOctets(10, 0, 0, 5);
    // Class 2 has 8 bits to cut, fewer than the 20 borrowed, so the subnet takes all of octet 4
    // and the host gets none.
    StageItemIndex(2);  // as for a moment during a change to /24, before the maximum comes down
    ShowSubnetAndHost();
    EXPECT_EQ(f().subnetportion->Caption(), "00000101");
    EXPECT_EQ(f().hostportion->Caption(), "");
    EXPECT_EQ(f().thishost->Caption(), "Broadcast address ");
    EXPECT_EQ(f().hostportion->Color(), clYellow);
    EXPECT_EQ(f().hostportion->Width(), 0);
    ExpectPlacedAgainstClassSelect("beyond");
}

TEST_F(Portions, NoClassMeansNoPortions) {
    f().ClassSelect->SetItemIndex(-1);  // raises nothing
    ShowSubnetAndHost();
    EXPECT_EQ(f().subnetportion->Caption(), "");
    EXPECT_EQ(f().hostportion->Caption(), "");
    // Empty strings are read differently: an empty subnet counts as number 0, an empty host as all
    // ones.
    EXPECT_EQ(f().thissubnet->Caption(), "Subnet number 0 not a useable subnet ");
    EXPECT_EQ(f().thishost->Caption(), "Broadcast address ");
}

TEST_F(Portions, InTheSettledWindowTheHostPortionEndsAtClassSelect) {
    SetSubnetted(false);
    app.Run();
    PaintUntilSettled();
    SetSubnetted(true);
    // 22 host digits start at 223; the 2 subnet digits start at 194.
    EXPECT_EQ(f().hostportion->Left(), 377 - 7 * 22);
    EXPECT_EQ(f().subnetportion->Left(), 377 - 7 * 22 - 15 - 7 * 2);
    const auto before = Snapshot();
    ShowSubnetAndHost();
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
