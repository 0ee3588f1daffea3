#include "SubnetDetailsInvariants.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "SubnetArithmetic.h"
#include "subnet/PracticeMode.h"

using controls::TStringGrid;

namespace fuzz {

namespace {

constexpr int kMostRows = 256;

// What the list is made of, as the controls read now.
struct Listing {
    std::uint32_t network;   // the classful network of the octets entered (each cut to 8 bits)
    std::int64_t perSubnet;  // the addresses of a subnet: its hosts and two more
    std::int64_t subnets;    // how far the choice goes

    int Rows() const { return static_cast<int>(std::clamp<std::int64_t>(perSubnet, 0, kMostRows)); }
    // Subnet k starts k - 1 subnets on from the network, round 2^32.
    std::uint32_t Start(std::int64_t k) const {
        return network +
               static_cast<std::uint32_t>(static_cast<std::uint64_t>(k - 1) * static_cast<std::uint64_t>(perSubnet));
    }
    const char* Role(std::int64_t k, int row) const {
        if (k == 1 || k == subnets) return "Reserved Subnet. DO NOT USE";
        if (row == 1) return "Subnet Address";
        return row < perSubnet ? "Host" : "Broadcast Address";
    }
};

Listing ListingOf(const TSubnetForm& f) {
    const int mostBits = MostSubnetBits(ClassOf(f.IPSpinEdit1->Value()));
    const SubnetCounts counts = CountsOf(f.SubnetBitsSpinEdit->Value(), mostBits);
    std::uint32_t network = 0;
    for (const controls::TSpinEdit* octet : {f.IPSpinEdit1, f.IPSpinEdit2, f.IPSpinEdit3, f.IPSpinEdit4})
        network = network << 8 | static_cast<std::uint8_t>(octet->Value());
    // The class's host bits (its subnet bits and the two a subnet always keeps) are cleared.
    const int hostBits = mostBits + 2;
    network = network >> hostBits << hostBits;
    // The hosts are read back from their edit as a 32-bit number; one that does not read lists
    // nothing (it comes only with no subnets, so no list is ever asked for).
    const Figure& hosts = counts.hostsPerSubnet;
    const bool readable = hosts && *hosts <= std::numeric_limits<int>::max();
    return {network, readable ? *hosts + 2 : 0, ChoiceLimit(counts.subnets)};
}

std::string Dotted(std::uint32_t a) {
    char text[16];
    std::snprintf(text, sizeof text, "%03u.%03u.%03u.%03u", a >> 24, a >> 16 & 255u, a >> 8 & 255u, a & 255u);
    return text;
}

std::string Binary(std::uint32_t a) {
    std::string text;
    for (int bit = 31; bit >= 0; --bit) {
        text += (a >> bit & 1u) != 0 ? '1' : '0';
        if (bit % 8 == 0) text += ' ';
    }
    return text;
}

void ExpectHeadings(const TStringGrid& grid, Checker& check) {
    const char* headings[] = {"Host", "IP Address", "Binary Address", "Details"};
    const int widths[] = {40, 110, 260, 200};
    check.Expect(grid.ColCount() == 4, "the subnet list has four columns");
    if (grid.ColCount() != 4) return;
    for (int c = 0; c < 4; ++c)
        check.Expect(grid.Cells(c, 0) == headings[c] && grid.ColWidths(c) == widths[c], "column ", headings[c],
                     " has its heading and width");
}

// A cell as the program wrote it: while practising, an asked cell holds the student's text and
// the program's is kept aside, where the list's rules still hold.
struct Cells {
    const TStringGrid& grid;
    const TSubnetPractice* practice;
    const std::string& operator()(int c, int r) const {
        const std::string* kept = practice ? practice->ProgramCell(c, r) : nullptr;
        return kept ? *kept : grid.Cells(c, r);
    }
};

void ExpectListOf(const TStringGrid& grid, const Cells& cells, const Listing& l, std::int64_t k, Checker& check) {
    const std::string subnet = std::to_string(k);
    check.Expect(grid.RowCount() == l.Rows() + 1, "the list of subnet ", subnet,
                 " has a row for each of its addresses, at most 256");
    if (grid.RowCount() != l.Rows() + 1) return;
    // The first row that breaks a rule tells enough.
    const std::size_t before = check.violations.size();
    std::uint32_t address = l.Start(k);
    for (int r = 1; r <= l.Rows() && check.violations.size() == before; ++r, ++address) {
        const std::string row = std::to_string(r), dotted = Dotted(address), binary = Binary(address);
        const char* role = l.Role(k, r);
        const auto cell = [&](int c) -> const std::string& { return cells(c, r); };
        check.Expect(cell(0) == row, "row ", row, " of subnet ", subnet, " is numbered so, not ", cell(0));
        check.Expect(cell(1) == dotted, "row ", row, " of subnet ", subnet, " holds ", dotted, ", not ", cell(1));
        check.Expect(cell(2) == binary, "row ", row, " of subnet ", subnet, " holds ", binary, ", not ", cell(2));
        check.Expect(cell(3) == role, "row ", row, " of subnet ", subnet, " is a ", role, ", not ", cell(3));
    }
}

// A choice out of range leaves the list as it was: emptied when "Main" was left, or the list of
// a subnet chosen since, whose first address tells which.
void ExpectEmptiedOrKept(const TStringGrid& grid, const Cells& cells, const Listing& l, Checker& check) {
    if (grid.RowCount() < 2 || cells(1, 1).empty()) {
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 0; c < grid.ColCount(); ++c)
                check.Expect(cells(c, r).empty(), "an emptied subnet list holds nothing");
        return;
    }
    unsigned o[4] = {};
    const bool read = std::sscanf(cells(1, 1).c_str(), "%3u.%3u.%3u.%3u", &o[0], &o[1], &o[2], &o[3]) == 4;
    const std::uint32_t offset = (o[0] << 24 | o[1] << 16 | o[2] << 8 | o[3]) - l.network;
    const bool whole = read && l.perSubnet > 0 && offset % l.perSubnet == 0 && offset / l.perSubnet < l.subnets;
    check.Expect(whole, "a subnet list kept under a choice out of range lists one of the subnets");
    if (whole) ExpectListOf(grid, cells, l, offset / l.perSubnet + 1, check);
}

}  // namespace

void CheckSubnetDetails(const TSubnetForm& f, Checker& check) {
    const TStringGrid& grid = *f.SubnetStringGrid;
    check.Expect(grid.RowCount() >= 1 && grid.RowCount() <= kMostRows + 1, "the subnet list has at most 256 rows");
    // "Main" has to be left to see the list, and leaving it refreshes the list.
    if (f.TabbedNotebook1->PageIndex() != 1) return;
    ExpectHeadings(grid, check);
    if (grid.ColCount() != 4) return;
    const Listing l = ListingOf(f);
    const Cells cells{grid, f.Practice.get()};
    const int k = f.SelectASubnetSpinEdit->Value();
    const bool chosen = k > 0 && k <= l.subnets;
    check.Expect(f.SubnetDetailsTopLabel->Caption() == (chosen ? "Subnet details based on settings in main tab."
                                                               : "No subnets to display or subnet choice set at 0."),
                 "the status line tells whether a subnet is listed");
    if (chosen)
        ExpectListOf(grid, cells, l, k, check);
    else
        ExpectEmptiedOrKept(grid, cells, l, check);
}

}  // namespace fuzz
