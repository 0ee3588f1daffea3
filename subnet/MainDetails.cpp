// The "Subnet Details" page: the addresses of one chosen subnet, at most 256 rows.

#include <algorithm>
#include <cstdint>

#include "Main.h"
#include "NetworkClass.h"
#include "ThreeDigits.h"

using namespace controls;

namespace {

// Lists one subnet's addresses in the grid, and does so again when the choice changes or the main
// page is left. Both events go through SelectASubnetSpinEditChange, which checks the choice before
// ShowSubnetDetails reads the form. The host count must be up to date by then, since the subnet's
// size and start follow from it. The start is computed once; the rows after it are reached by
// increments.
constexpr int kMaxRows = 256;

std::uint8_t OctetOf(std::uint32_t address, int shift) { return static_cast<std::uint8_t>(address >> shift); }

}  // namespace

void IncrementIPAddress(std::uint8_t& o1, std::uint8_t& o2, std::uint8_t& o3, std::uint8_t& o4) {
    if (++o4 != 0) return;
    if (++o3 != 0) return;
    if (++o2 != 0) return;
    ++o1;  // 255.255.255.255 is followed by 0.0.0.0
}

void BuildAddressStrings(std::uint8_t o1, std::uint8_t o2, std::uint8_t o3, std::uint8_t o4, std::string& dotted,
                         std::string& binary) {
    dotted.clear();
    binary.clear();
    for (std::uint8_t octet : {o1, o2, o3, o4}) {
        // Dots fall between octets only, while the binary text gets a space after each octet, the
        // last included.
        if (!dotted.empty()) dotted += '.';
        AppendThreeDigits(dotted, octet);
        binary += ConvertByteToBinaryString(octet);
        binary += ' ';
    }
}

std::uint32_t TSubnetForm::NetworkAddress() const {
    std::uint32_t address = 0;
    for (const TSpinEdit* octet : {IPSpinEdit1, IPSpinEdit2, IPSpinEdit3, IPSpinEdit4})
        address = address << 8 | static_cast<std::uint8_t>(octet->Value());
    return address;
}

void TSubnetForm::ClearSubnetStringGrid() {
    TStringGrid& grid = *SubnetStringGrid;
    grid.SetColCount(4);
    const char* headings[] = {NC_("SubnetForm", "Host"), NC_("SubnetForm", "IP Address"), NC_("SubnetForm", "Binary Address"),
                             NC_("SubnetForm", "Details")};
    const int widths[] = {40, 110, 260, 200};
    for (int col = 0; col < 4; ++col) grid.SetCells(col, 0, headings[col]);
    for (int col = 0; col < 4; ++col) grid.SetColWidths(col, widths[col]);
    for (int col = 0; col < grid.ColCount(); ++col)
        for (int row = 1; row < grid.RowCount(); ++row) grid.SetCells(col, row, "");
}

// The list starts at the classful network of the address entered, with the class's host bits
// cleared, so an address with host bits set lists the same subnets as its network. Subnet k
// starts (k - 1) subnets further on, reached in one 32-bit addition.
void TSubnetForm::ShowSubnetDetails() {
    SubnetDetailsTopLabel->SetCaption(controls::Translate("SubnetForm", kDetailsCaption));
    ClearSubnetStringGrid();
    const int n = SelectASubnetSpinEdit->MaxValue();
    const int k = SelectASubnetSpinEdit->Value();

    std::string hostsText = NumberOfHostsPerSubnetEdit->Text();
    const std::string separator = controls::DigitGroupSeparator();
    for (auto at = hostsText.find(separator); at != std::string::npos; at = hostsText.find(separator, at))
        hostsText.erase(at, separator.size());
    // The edit always holds a count here; an unreadable one lists no address.
    const std::int64_t perSubnet = std::int64_t{controls::ParseInt32(hostsText).value_or(-2)} + 2;
    // The 2 added to the host count stands for the subnet and broadcast addresses, in 64 bits so
    // that the largest count cannot overflow. The fallback of -2 gives 0, which leaves only the
    // heading row.
    const std::int64_t rows = std::clamp<std::int64_t>(perSubnet, 0, kMaxRows);
    SubnetStringGrid->SetRowCount(static_cast<int>(rows) + 1);

    const int hostBits = NetworkClassOfAddress().HostBits();
    const std::uint32_t network = NetworkAddress() >> hostBits << hostBits;
    const std::uint64_t offset = std::uint64_t(k - 1) * (std::uint64_t(perSubnet) & 0xFFFFFFFFu);
    const auto start = static_cast<std::uint32_t>(network + offset);
    std::uint8_t o1 = OctetOf(start, 24), o2 = OctetOf(start, 16), o3 = OctetOf(start, 8), o4 = OctetOf(start, 0);

    const bool reserved = k == 1 || k == n;
    std::string dotted, binary;
    for (int r = 1; r <= rows; ++r) {
        SubnetStringGrid->SetCells(0, r, std::to_string(r));
        BuildAddressStrings(o1, o2, o3, o4, dotted, binary);
        SubnetStringGrid->SetCells(1, r, dotted);
        SubnetStringGrid->SetCells(2, r, binary);
        // With 32 addresses, row 1 is the subnet, rows 2 to 31 are hosts and row 32 is the
        // broadcast address. A subnet of more than 256 addresses gets no broadcast row, as the
        // list ends before it.
        const char* role = reserved ? NC_("SubnetForm", "Reserved Subnet. DO NOT USE")
                           : r == 1 ? NC_("SubnetForm", "Subnet Address")
                           : r < perSubnet ? NC_("SubnetForm", "Host")
                                           : NC_("SubnetForm", "Broadcast Address");
        SubnetStringGrid->SetCells(3, r, role);
        IncrementIPAddress(o1, o2, o3, o4);
    }
}

void TSubnetForm::SelectASubnetSpinEditChange(TObject&) {
    CheckIPSpinEditValue(*SelectASubnetSpinEdit);
    const int k = SelectASubnetSpinEdit->Value();
    // ShowSubnetDetails multiplies by k - 1, so a choice of 0 must not reach it. The else branch
    // leaves the grid's rows alone.
    if (k > 0 && k <= SelectASubnetSpinEdit->MaxValue())
        ShowSubnetDetails();
    else
        SubnetDetailsTopLabel->SetCaption(controls::Translate("SubnetForm", kNoSubnetsCaption));
}

// Only leaving "Main" refreshes the list; the page change always goes ahead.
void TSubnetForm::TabbedNotebook1Change(TObject& Sender, int, bool&) {
    if (TabbedNotebook1->PageIndex() != 0) return;
    // Without this, a choice that lists no subnet would leave the old rows in place.
    ClearSubnetStringGrid();
    SelectASubnetSpinEditChange(Sender);
}
