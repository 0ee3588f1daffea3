/*
 * Sets a network, a number of subnet bits and a subnet choice on the notebook's main page, turns
 * to the details page and compares the grid that the turn fills: one heading row, then one row per
 * address of the chosen subnet. Subnets are numbered from 1, so subnet k starts k - 1 subnet sizes
 * above the classful network address. The page's change handler builds the list, which is why the
 * tests go back to the main page before they ask for another subnet. The last test needs no window
 * and calls the address routines directly.
 */
#include "SubnetFixture.h"

using controls::TObject;

namespace {

// One expected line of the grid. Row 0 holds the headings, so the first address of a subnet is in
// row 1. An empty binary string means that column is not compared.
struct Row {
    int row;
    const char *dotted, *binary, *role;
};

class SubnetDetailsTest : public SubnetTest {
protected:
    // Column 0 has to repeat the row's own index, so a list that is shifted or misnumbered fails
    // here even when its addresses look right.
    void ExpectRow(const Row& r) {
        auto& grid = *form().SubnetStringGrid;
        EXPECT_EQ(grid.Cells(0, r.row), std::to_string(r.row));
        EXPECT_EQ(grid.Cells(1, r.row), r.dotted) << "row " << r.row;
        if (*r.binary) {
            EXPECT_EQ(grid.Cells(2, r.row), r.binary) << "row " << r.row;
        }
        EXPECT_EQ(grid.Cells(3, r.row), r.role) << "row " << r.row;
    }
    // Leaves "Details" again, so the next ShowDetails refreshes.
    void BackToMain() { form().TabbedNotebook1->SetPageIndex(0); }
};

TEST_F(SubnetDetailsTest, FirstVisitShowsTheHeadingsAndTheMessage) {
    form().TabbedNotebook1->SetPageIndex(1);
    auto& grid = *form().SubnetStringGrid;
    EXPECT_EQ(form().SubnetDetailsTopLabel->Caption(), "No subnets to display or subnet choice set at 0.");
    ASSERT_EQ(grid.ColCount(), 4);
    const char* headings[] = {"Host", "IP Address", "Binary Address", "Details"};
    const int widths[] = {40, 110, 260, 200};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid.Cells(c, 0), headings[c]);
        EXPECT_EQ(grid.ColWidths(c), widths[c]);
        for (int r = 1; r < grid.RowCount(); ++r) EXPECT_EQ(grid.Cells(c, r), "");
    }
}

TEST_F(SubnetDetailsTest, TheHandlerRunsBeforeThePageShowsAndOnlyWhenLeavingMain) {
    auto& nb = *form().TabbedNotebook1;
    std::vector<std::string> seen;
    // The capture copies the installed handler before the assignment replaces it, so inner still
    // does the real work. Recording the page index and the target page's visibility ahead of that
    // call shows that the handler runs while the old page is still current.
    nb.OnChange = [&, inner = nb.OnChange](TObject& s, int tab, bool& allow) {
        seen.push_back(std::to_string(nb.PageIndex()) + (nb.Page(tab).Visible() ? " shown" : " hidden"));
        inner(s, tab, allow);
    };
    form().SubnetBitsSpinEdit->SetValue(2);
    ShowDetails(2);
    EXPECT_EQ(form().SubnetStringGrid->RowCount(), 65);
    EXPECT_TRUE(nb.Page(1).Visible());
    // A rebuilt list would overwrite this cell, so the marker surviving the turn back proves the
    // rows were left alone.
    form().SubnetStringGrid->SetCells(1, 1, "marker");
    nb.SetPageIndex(0);
    EXPECT_EQ(form().SubnetStringGrid->Cells(1, 1), "marker") << "turning back to Main runs nothing";
    nb.SetPageIndex(0);  // the current page: nothing at all
    nb.SetPageIndex(7);  // no such page
    // The turn back to the main page does raise the event, hence the second entry; only the list
    // stays as it was. The last two calls add no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 hidden", "1 hidden"}));
}

// Two of the 8 host bits of a class C network leave 6, so a subnet has 64 addresses and the grid
// 65 rows with its heading. Subnet 2 starts at (2 - 1) * 64 = 64.
TEST_F(SubnetDetailsTest, ClassCTwoBitsSecondSubnet) {
    form().SubnetBitsSpinEdit->SetValue(2);
    ShowDetails(2);
    EXPECT_EQ(form().SubnetDetailsTopLabel->Caption(), "Subnet details based on settings in main tab.");
    EXPECT_EQ(form().SubnetStringGrid->RowCount(), 65);
    for (const Row& r : {
             Row{1, "199.000.000.064", "11000111 00000000 00000000 01000000 ", "Subnet Address"},
             Row{2, "199.000.000.065", "11000111 00000000 00000000 01000001 ", "Host"},
             Row{3, "199.000.000.066", "11000111 00000000 00000000 01000010 ", "Host"},
             Row{63, "199.000.000.126", "11000111 00000000 00000000 01111110 ", "Host"},
             Row{64, "199.000.000.127", "11000111 00000000 00000000 01111111 ", "Broadcast Address"},
         })
        ExpectRow(r);
}

// Two bits give four subnets, of which 1 and 4 are reserved. That role replaces the subnet, host
// and broadcast roles in each row. Subnet 4 starts at 3 * 64 = 192.
TEST_F(SubnetDetailsTest, FirstAndLastSubnetsAreReserved) {
    form().SubnetBitsSpinEdit->SetValue(2);
    for (auto [k, first, last] : {std::tuple{1, "199.000.000.000", "199.000.000.063"},
                                  std::tuple{4, "199.000.000.192", "199.000.000.255"}}) {
        ShowDetails(k);
        ExpectRow({1, first, "", "Reserved Subnet. DO NOT USE"});
        ExpectRow({64, last, "", "Reserved Subnet. DO NOT USE"});
        for (int r = 2; r < 64; ++r)
            EXPECT_EQ(form().SubnetStringGrid->Cells(3, r), "Reserved Subnet. DO NOT USE");
        BackToMain();
    }
}

// Class A with 2 bits leaves 22 host bits, over four million addresses, so the list is cut at 256
// and its last row is still an ordinary host. With 8 bits in class B the subnet has exactly 256
// addresses, and the broadcast address just fits.
TEST_F(SubnetDetailsTest, ListsHoldAtMost256Rows) {
    SetNetwork(10, 0, 0, 0);
    form().SubnetBitsSpinEdit->SetValue(2);
    ShowDetails(2);
    EXPECT_EQ(form().SubnetStringGrid->RowCount(), 257);
    ExpectRow({1, "010.064.000.000", "", "Subnet Address"});
    ExpectRow({256, "010.064.000.255", "", "Host"});
    BackToMain();

    SetNetwork(150, 10, 0, 0);
    form().SubnetBitsSpinEdit->SetValue(8);  // 256 addresses per subnet
    ShowDetails(2);
    EXPECT_EQ(form().SubnetStringGrid->RowCount(), 257);
    ExpectRow({1, "150.010.001.000", "", "Subnet Address"});
    ExpectRow({255, "150.010.001.254", "", "Host"});
    ExpectRow({256, "150.010.001.255", "", "Broadcast Address"});
}

TEST_F(SubnetDetailsTest, ClassATwentyTwoBits) {
    SetNetwork(10, 0, 0, 0);
    form().SubnetBitsSpinEdit->SetValue(22);
    ShowDetails(2);
    EXPECT_EQ(form().SubnetStringGrid->RowCount(), 5);
    ExpectRow({1, "010.000.000.004", "", "Subnet Address"});
    ExpectRow({2, "010.000.000.005", "", "Host"});
    ExpectRow({3, "010.000.000.006", "", "Host"});
    ExpectRow({4, "010.000.000.007", "", "Broadcast Address"});
    BackToMain();
    // Subnets of 4 addresses: 4194302 * 4 = 16777208, which is 255.255.248 in the lower three
    // octets. Subnet 4194304 is the last of the 2^22 and therefore reserved.
    ShowDetails(4194303);  // the last usable subnet, reached in one step
    ExpectRow({1, "010.255.255.248", "", "Subnet Address"});
    ExpectRow({4, "010.255.255.251", "", "Broadcast Address"});
    BackToMain();
    ShowDetails(4194304);
    ExpectRow({1, "010.255.255.252", "", "Reserved Subnet. DO NOT USE"});
    ExpectRow({4, "010.255.255.255", "", "Reserved Subnet. DO NOT USE"});
}

// Without subnet bits the choice makes no difference: 0, 1 and 5 all give the message and blank
// rows.
TEST_F(SubnetDetailsTest, NoSubnetBitsListsNothing) {
    for (int k : {0, 1, 5}) {
        form().SelectASubnetSpinEdit->SetText(std::to_string(k));
        form().TabbedNotebook1->SetPageIndex(1);
        EXPECT_EQ(form().SubnetDetailsTopLabel->Caption(), "No subnets to display or subnet choice set at 0.");
        for (int r = 1; r < form().SubnetStringGrid->RowCount(); ++r)
            EXPECT_EQ(form().SubnetStringGrid->Cells(1, r), "");
        BackToMain();
    }
}

TEST_F(SubnetDetailsTest, AChoiceAboveFewerSubnetsIsLowered) {
    form().SubnetBitsSpinEdit->SetValue(3);
    ShowDetails(8);
    BackToMain();
    form().SubnetBitsSpinEdit->SetValue(2);
    int runs = 0;
    auto& choice = *form().SelectASubnetSpinEdit;
    // Installed after the bits were lowered, so the count covers the page turn alone. Two bits
    // allow four subnets, so the turn lowers the choice from 8 to 4.
    choice.OnChange = [&, inner = choice.OnChange](TObject& s) {
        ++runs;
        inner(s);
    };
    form().TabbedNotebook1->SetPageIndex(1);
    EXPECT_EQ(choice.Text(), "4");
    EXPECT_EQ(runs, 1);  // the repair's nested run
    ExpectRow({1, "199.000.000.192", "", "Reserved Subnet. DO NOT USE"});
}

TEST_F(SubnetDetailsTest, AnEmptiedChoiceBecomesTheFirstSubnet) {
    form().SubnetBitsSpinEdit->SetValue(2);
    ShowDetails(3);
    // The details page is still showing, so the list has to follow the choice at once, without a
    // page turn.
    form().SelectASubnetSpinEdit->SetText("");
    EXPECT_EQ(form().SelectASubnetSpinEdit->Text(), "1");
    ExpectRow({1, "199.000.000.000", "", "Reserved Subnet. DO NOT USE"});
}

// The list starts at the classful network, whatever host bits the address entered has.
TEST_F(SubnetDetailsTest, HostBitsOfTheNetworkAddressAreIgnored) {
    SetNetwork(199, 0, 0, 5);
    form().SubnetBitsSpinEdit->SetValue(2);
    ShowDetails(2);
    ExpectRow({1, "199.000.000.064", "", "Subnet Address"});
    ExpectRow({64, "199.000.000.127", "", "Broadcast Address"});
    BackToMain();

    SetNetwork(255, 255, 255, 200);  // class E: split like C
    // One bit makes two subnets of 128 addresses, the first and the last, so both are reserved.
    form().SubnetBitsSpinEdit->SetValue(1);
    ShowDetails(2);
    EXPECT_EQ(form().SubnetStringGrid->RowCount(), 129);
    ExpectRow({1, "255.255.255.128", "", "Reserved Subnet. DO NOT USE"});
    ExpectRow({128, "255.255.255.255", "", "Reserved Subnet. DO NOT USE"});
    BackToMain();

    SetNetwork(10, 77, 3, 9);
    form().SubnetBitsSpinEdit->SetValue(8);
    ShowDetails(3);
    ExpectRow({1, "010.002.000.000", "", "Subnet Address"});
}

// Bits typed beyond the class's reach hold until the field is left; a click on the tab leaves
// it, and the list shows the subnet as the clamped bits split the network, as "Main" now reads.
TEST_F(SubnetDetailsTest, BitsTypedThenATabClickListTheSubnetAsMainShowsIt) {
    // Six bits are the most class C has, so 8 and 7 both end as 6: 4 addresses, 2 of them hosts,
    // and 5 rows. Three bits stay: 32 addresses, 30 hosts, 33 rows.
    struct Case {
        const char* typed;
        const char *bits, *hosts;
        int rows;
        const char *first, *last, *lastRole;
    } cases[] = {
        {"8", "6", "2", 5, "199.000.000.004", "199.000.000.007", "Broadcast Address"},
        {"7", "6", "2", 5, "199.000.000.004", "199.000.000.007", "Broadcast Address"},
        {"3", "3", "30", 33, "199.000.000.032", "199.000.000.063", "Broadcast Address"},
    };
    auto& f = form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a list of 65 rows, a count no case expects, so a list that was not
        // rebuilt is noticed.
        f.SubnetBitsSpinEdit->SetValue(2);
        ShowDetails(2);
        BackToMain();
        f.FocusControl(*f.SubnetBitsSpinEdit, controls::TFocusReason::frMouse);
        // With the old text selected, the typed digit replaces the 2 instead of joining it.
        f.SubnetBitsSpinEdit->SelectAll();
        app.Dispatch([&] { f.SubnetBitsSpinEdit->KeyStroke({controls::TKey::vkOther, {}}, c.typed); });
        app.Dispatch([&] { f.TabbedNotebook1->SetPageIndex(1); });
        EXPECT_EQ(f.SubnetBitsSpinEdit->Text(), c.bits);
        EXPECT_EQ(f.NumberOfHostsPerSubnetEdit->Text(), c.hosts);
        EXPECT_EQ(f.SubnetDetailsTopLabel->Caption(), "Subnet details based on settings in main tab.");
        ASSERT_EQ(f.SubnetStringGrid->RowCount(), c.rows);
        ExpectRow({1, c.first, "", "Subnet Address"});
        ExpectRow({c.rows - 1, c.last, "", c.lastRole});
        BackToMain();
    }
}

TEST(SubnetAddressRoutines, IncrementCarriesAndWraps) {
    struct Case {
        std::uint8_t in[4], out[4];
    } cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 5}},
        {{1, 2, 255, 255}, {1, 3, 0, 0}},
        {{1, 255, 255, 255}, {2, 0, 0, 0}},
        {{255, 255, 255, 255}, {0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        IncrementIPAddress(c.in[0], c.in[1], c.in[2], c.in[3]);
        // Comparing the arrays themselves would compare their addresses, so the octets are copied
        // into vectors.
        EXPECT_EQ(std::vector<int>(c.in, c.in + 4), std::vector<int>(c.out, c.out + 4));
    }
    // Both strings start filled to show that the routine replaces their contents and does not
    // append.
    std::string dotted = "old", binary = "old";
    BuildAddressStrings(10, 0, 255, 7, dotted, binary);
    EXPECT_EQ(dotted, "010.000.255.007");
    EXPECT_EQ(binary, "00001010 00000000 11111111 00000111 ");
}

}  // namespace
