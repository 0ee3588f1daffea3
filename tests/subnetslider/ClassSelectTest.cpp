/*
 * Drives the class list, the borrowed bits bar and the subnetting check box, and reads the results
 * from the labels. A class sets the ranges of the first octet and of the borrowed bits; moving
 * either bar runs its own handler inside the click. Mask and counts then follow from class, bits
 * and check box together. Tests therefore choose the class before they place the bars.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "SliderFixture.h"

using controls::TLabel;

namespace {

using ClassSelection = SliderTest;

// From every class to every other: the first octet moves to the nearer end of the new range,
// the borrowed bits come down only when above the new maximum, and the limits show the new range.
TEST_F(ClassSelection, ANewClassMovesTheFirstOctetAndTheBorrowedBitsIntoItsRanges) {
    // Classes are indexes in the list: 0, 1 and 2 stand for /8, /16 and /24, with at most 22, 14
    // and 6 borrowed bits. In the first row 10 lies below 192..223 and rises to 192, and 20 bits
    // drop to 6; in the second 200 lies above 1..126 and falls to 126, while 6 bits stay.
    struct Case {
        int fromClass, firstOctet, bits, toClass, expectedOctet, expectedBits;
        const char *octetBits, *min, *max, *bmax;
    } cases[] = {
        {0, 10, 20, 2, 192, 6, "11000000", "192", "223", "6"},   {2, 200, 6, 0, 126, 6, "01111110", "1", "126", "22"},
        {0, 10, 20, 1, 128, 14, "10000000", "128", "191", "14"}, {2, 200, 5, 1, 191, 5, "10111111", "128", "191", "14"},
        {1, 150, 14, 0, 126, 14, "01111110", "1", "126", "22"},  {1, 150, 14, 2, 192, 6, "11000000", "192", "223", "6"},
        {0, 126, 2, 1, 128, 2, "10000000", "128", "191", "14"},  {2, 192, 3, 1, 191, 3, "10111111", "128", "191", "14"},
    };
    for (const auto& c : cases) {
        // The starting class comes first because 200, for example, is a valid first octet only in
        // /24. This also makes each row independent of the one before.
        SelectClass(c.fromClass);
        f().FirstOctet->SetPosition(c.firstOctet);
        SetBorrowed(c.bits);
        SelectClass(c.toClass);
        const std::string where = std::to_string(c.fromClass) + "->" + std::to_string(c.toClass);
        EXPECT_EQ(f().FirstOctet->Position(), c.expectedOctet) << where;
        EXPECT_EQ(f().oct1dec->Caption(), std::to_string(c.expectedOctet)) << where;
        EXPECT_EQ(f().oct1bin->Caption(), c.octetBits) << where;
        EXPECT_EQ(f().oct1min->Caption(), c.min) << where;
        EXPECT_EQ(f().oct1max->Caption(), c.max) << where;
        EXPECT_EQ(f().BorrowedBits->Position(), c.expectedBits) << where;
        EXPECT_EQ(f().borrowed->Caption(), " Bits Borrowed = " + std::to_string(c.expectedBits)) << where;
        EXPECT_EQ(f().bmin->Caption(), "2") << where;
        EXPECT_EQ(f().bmax->Caption(), c.bmax) << where;
    }
}

// The first octet settles before the borrowed bits, so its handler sees the new class with the
// former borrowed bits; whatever that shows, the rest of the click puts right.
TEST_F(ClassSelection, TheBarsHandlersRunNestedInTheClickFirstOctetFirst) {
    SetSubnetted(true);
    f().FirstOctet->SetPosition(10);
    SetBorrowed(20);
    std::vector<std::string> runs;
    // Recording starts after the starting position is set up, so the list holds only what the
    // click on the class raises.
    RecordHandlerRuns(f(), runs);
    SelectClass(2);
    EXPECT_EQ(runs, (std::vector<std::string>{"ClassSelectClick class 2 bits 20", "FirstOctetChange 192 class 2 bits 20",
                                              "BorrowedBitsChange 6"}));
    // Six of the last octet's eight bits are borrowed, which leaves two for the host. Had the
    // octet handler's view with 20 bits remained, this caption would not fit the class.
    EXPECT_EQ(f().hostportion->Caption(), "00");
    EXPECT_EQ(f().thishost->Caption(), "Network address ");

    runs.clear();
    SelectClass(0);  // 192 falls to 126; 6 bits are within /8's limits
    EXPECT_EQ(runs, (std::vector<std::string>{"ClassSelectClick class 0 bits 6", "FirstOctetChange 126 class 0 bits 6"}));
}

// Class, borrowed bits and subnetting in, mask and counts out.
TEST_F(ClassSelection, MaskAndCountsFollowClassBorrowedBitsAndSubnetting) {
    // In the first row 2 borrowed bits give 4 subnets, 2 of them usable, and the 6 bits left give
    // 64 hosts, 62 of them usable, so 2 * 62 = 124 in all. Unchecked, the hosts get all 8 bits,
    // 256 and 254, yet the subnet counts still follow the bar: 2 * 254 = 508.
    struct Case {
        int itemIndex, borrowedBits;
        bool subnetted;
        std::vector<std::string> mask;  // sn1..sn4, then sn1d..sn4d
        std::vector<std::string> counts;
    } cases[] = {
        {2, 2, true, {"11111111", "11111111", "11111111", "11000000", "    255", "255", "255", "192"},
         {"4", "2", "64", "62", "124"}},
        {2, 2, false, {"11111111", "11111111", "11111111", "00000000", "    255", "255", "255", "0"},
         {"4", "2", "256", "254", "508"}},
        {0, 22, true, {"11111111", "11111111", "11111111", "11111100", "    255", "255", "255", "252"},
         {"4194304", "4194302", "4", "2", "8388604"}},
        {1, 8, true, {"11111111", "11111111", "11111111", "00000000", "    255", "255", "255", "0"},
         {"256", "254", "256", "254", "64516"}},
        {0, 12, true, {"11111111", "11111111", "11110000", "00000000", "    255", "255", "240", "0"},
         {"4096", "4094", "4096", "4094", "16760836"}},
        {1, 14, true, {"11111111", "11111111", "11111111", "11111100", "    255", "255", "255", "252"},
         {"16384", "16382", "4", "2", "32764"}},
        {0, 2, false, {"11111111", "00000000", "00000000", "00000000", "    255", "0", "0", "0"},
         {"4", "2", "16777216", "16777214", "33554428"}},
        // Hidden counts past 32 bits come out exact.
        {0, 7, false, {"11111111", "00000000", "00000000", "00000000", "    255", "0", "0", "0"},
         {"128", "126", "16777216", "16777214", "2113928964"}},
        {0, 8, false, {"11111111", "00000000", "00000000", "00000000", "    255", "0", "0", "0"},
         {"256", "254", "16777216", "16777214", "4261412356"}},
        {0, 22, false, {"11111111", "00000000", "00000000", "00000000", "    255", "0", "0", "0"},
         {"4194304", "4194302", "16777216", "16777214", "70368702234628"}},
    };
    for (const auto& c : cases) {
        SelectClass(c.itemIndex);
        SetSubnetted(true);  // the bar takes no user input while subnetting is off
        f().BorrowedBits->Track(c.borrowedBits);
        // The wanted state comes last, because an unchecked row needs the bar moved first and must
        // keep that position.
        SetSubnetted(c.subnetted);
        const std::string where = "class " + std::to_string(c.itemIndex) + ", " + std::to_string(c.borrowedBits) +
                                  (c.subnetted ? " bits, checked" : " bits, unchecked");
        std::vector<std::string> mask;
        // Same order as the mask column. Only sn1d carries four leading blanks, and they are part
        // of the comparison.
        for (TLabel* l : {f().sn1, f().sn2, f().sn3, f().sn4, f().sn1d, f().sn2d, f().sn3d, f().sn4d})
            mask.push_back(l->Caption());
        EXPECT_EQ(mask, c.mask) << where;
        std::vector<std::string> counts;
        // Same order as the counts column. With /8 unchecked, 7 bits give a total that still fits
        // a signed 32-bit integer, 8 bits one that does not.
        for (TLabel* l : {f().totalsubnetsno, f().useablesubnetsno, f().totalhostsno, f().usablehostsno,
                          f().totalusablehostsno})
            counts.push_back(l->Caption());
        EXPECT_EQ(counts, c.counts) << where;
        EXPECT_EQ(f().borrowed->Caption(), " Bits Borrowed = " + std::to_string(c.borrowedBits)) << where;
        // Naming the element type turns each pointer into one to the common base class. The bar is
        // tested for being enabled instead, as it is not among the controls that must disappear.
        for (controls::TControl* shown : std::initializer_list<controls::TControl*>{
                 f().bmin, f().bmax, f().borrowed, f().subnetportion, f().hostportion, f().Status})
            EXPECT_EQ(shown->Visible(), c.subnetted) << where << ": " << shown->Name();
        EXPECT_EQ(f().BorrowedBits->Enabled(), c.subnetted) << where;
    }
}

TEST_F(ClassSelection, WorkedExampleWithAllItsLabels) {
    SetSubnetted(true);
    // Must precede the octets: 192 lies outside the 1..126 that /8 allows the first octet.
    SelectClass(2);
    SetOctets(192, 0, 0, 0);
    SetBorrowed(2);
    // Two borrowed bits split the last octet, 0, into "00" and "000000". The first gives subnet
    // number 0, which is not useable, and host bits that are all zero make it the network address.
    // Trailing blanks in the captions count.
    const std::pair<TLabel*, std::string> captions[] = {
        {f().oct1min, "192"},
        {f().oct1max, "223"},
        {f().bmin, "2"},
        {f().bmax, "6"},
        {f().totalsubnets, "Total number of subnets"},
        {f().usablesubnets, "Usable subnets" + std::string(20, ' ')},
        {f().totalhosts, "Number of hosts per network"},
        {f().usablehosts, "Useable hosts per network"},
        {f().totalusablehosts, "Total Usable hosts "},
        {f().subnetportion, "00"},
        {f().hostportion, "000000"},
        {f().thissubnet, "Subnet number 0 not a useable subnet "},
        {f().thishost, "Network address "},
    };
    for (const auto& [label, caption] : captions) EXPECT_EQ(label->Caption(), caption) << label->Name();
}

TEST_F(ClassSelection, ANewClassLowersTheBorrowedBitsOnlyWhenAboveItsMaximum) {
    SetSubnetted(true);
    SelectClass(0);
    SetBorrowed(20);
    SelectClass(2);
    EXPECT_EQ(f().BorrowedBits->Position(), 6);
    EXPECT_EQ(f().borrowed->Caption(), " Bits Borrowed = 6");
    EXPECT_EQ(f().bmax->Caption(), "6");
    // Six borrowed bits fill the last octet from the left, 11111100.
    EXPECT_EQ(f().sn4->Caption(), "11111100");
    // Back in /8 the six bits are not raised to the former 20. They now fall in the second octet,
    // so the same pattern appears in sn2.
    SelectClass(0);
    EXPECT_EQ(f().BorrowedBits->Position(), 6);
    EXPECT_EQ(f().bmax->Caption(), "22");
    EXPECT_EQ(f().borrowed->Caption(), " Bits Borrowed = 6");
    EXPECT_EQ(f().sn2->Caption(), "11111100");
}

TEST_F(ClassSelection, TurningSubnettingOffKeepsTheBarWhereTheUserLeftIt) {
    SetSubnetted(true);
    SelectClass(0);
    f().BorrowedBits->Track(10);
    // Click goes through the check box as a user would, so the handler recalculates: the mask
    // drops to the class's own, and the second octet shows 0.
    f().Subnetted->Click();
    EXPECT_EQ(f().Subnetted->State(), controls::TCheckBoxState::cbUnchecked);
    EXPECT_EQ(f().sn2d->Caption(), "0");
    f().BorrowedBits->LineStep(+1);  // disabled: the user cannot move it
    EXPECT_EQ(f().BorrowedBits->Position(), 10);
    f().Subnetted->Click();
    // The 10 bits are still in force: 8 fill the second octet and 2 the third, 11000000, which is
    // 192.
    EXPECT_EQ(f().sn2d->Caption(), "255");
    EXPECT_EQ(f().sn3d->Caption(), "192");
}

TEST_F(ClassSelection, WithoutAClassTheMaskIsEmptyAndNothingOverflows) {
    f().ClassSelect->SetItemIndex(-1);  // raises nothing
    // The maximum has to be raised first, or the bar would not accept 100.
    f().BorrowedBits->SetMax(100);
    f().BorrowedBits->SetPosition(100);  // beyond any class, as only code can put it
    // Run by hand, because the change of the item index raised no handler.
    CalculateSubnet();
    EXPECT_EQ(f().sn1->Caption(), "00000000");
    EXPECT_EQ(f().sn1d->Caption(), "    0");
    // With no host bits the total is 1, and taking off the two reserved addresses leaves -1. The
    // count of subnets for 100 bits stops at the largest 64-bit value instead of overflowing.
    EXPECT_EQ(f().usablehostsno->Caption(), "-1");
    EXPECT_EQ(f().totalsubnetsno->Caption(), std::to_string(INT64_MAX));
}

}  // namespace
