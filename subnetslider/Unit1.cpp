// The main window's handlers and the plain routines of the unit: octets, class, borrowed bits,
// mask, counts, the subnet and host portions, and the layout.

#include "Unit1.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "PracticeMode.h"
#include "Unit2.h"
#include "Unit3.h"
#include "controls/Translation.h"

using namespace controls;

namespace {

// What each item of ClassSelect stands for. The rest follows from the network bits: the host
// part is what they leave of 32 bits, and borrowing stops where two host bits are left.
struct NetworkClass {
    int firstOctetMin, firstOctetMax;
    int networkBits;

    int HostBits() const { return 32 - networkBits; }  // without subnetting
    int MostBorrowedBits() const { return 30 - networkBits; }
    // The octet, counted from 0, at which the host part and so the borrowing starts.
    int FirstHostOctet() const { return networkBits / 8; }
};

constexpr NetworkClass kClasses[] = {
    {1, 126, 8},
    {128, 191, 16},
    {192, 223, 24},
};

// The colour of a subnet portion of all zeros or all ones: light red.
constexpr TColor kUnusableSubnet = 0x8080FF;

// The selected class; none before start-up selects one.
const NetworkClass* SelectedClass() {
    const int index = Snform->ClassSelect->ItemIndex();
    return index >= 0 && index < static_cast<int>(std::size(kClasses)) ? &kClasses[index] : nullptr;
}

// What the four octet handlers share.
void ShowOctet(const TScrollBar& bar, TLabel& dec, TLabel& bin) {
    dec.SetCaption(std::to_string(bar.Position()));
    bin.SetCaption(DecToBin(bar.Position()));
    ShowSubnetAndHost();
}

// One octet's column: its bar, the labels over and under it, and its byte of the mask.
struct OctetColumn {
    TScrollBar* bar;
    TLabel *min, *max, *dec, *bin, *mask, *maskDecimal;
};

std::array<OctetColumn, 4> OctetColumns() {
    const TSnform& f = *Snform;
    return {{
        {f.FirstOctet, f.oct1min, f.oct1max, f.oct1dec, f.oct1bin, f.sn1, f.sn1d},
        {f.SecondOctet, f.oct2min, f.oct2max, f.oct2dec, f.oct2bin, f.sn2, f.sn2d},
        {f.thirdoctet, f.oct3min, f.oct3max, f.oct3dec, f.oct3bin, f.sn3, f.sn3d},
        {f.FourthOctet, f.oct4min, f.oct4max, f.oct4dec, f.oct4bin, f.sn4, f.sn4d},
    }};
}

// The mask of the prefix, byte by byte: each decimal label from its binary label's caption.
void ShowMask(int prefix) {
    const auto ones = static_cast<std::size_t>(std::clamp(prefix, 0, 32));
    const std::string mask = std::string(ones, '1') + std::string(32 - ones, '0');
    const auto columns = OctetColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i].mask->SetCaption(mask.substr(8 * i, 8));
    // The leading spaces do not show in the right-justified label of fixed width.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string value = std::to_string(BinToDec(columns[i].mask->Caption()));
        columns[i].maskDecimal->SetCaption(i == 0 ? "    " + value : value);
    }
}

// The counts reach 2^46 at most; the product of two 64-bit counts saturates rather than wraps.
std::int64_t CountProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    using Limits = std::numeric_limits<std::int64_t>;
    return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
}

// The numbers of subnets and hosts. The subnet counts use the bar whether or not subnetting is
// on; the host bits include the borrowed ones only while it is.
void ShowCounts(int borrowedBits, int hostBits) {
    TSnform& f = *Snform;
    const std::int64_t subnets = PowerOfTwo(borrowedBits);
    f.totalsubnets->SetCaption(NC_("Snform", "Total number of subnets"));
    f.totalsubnetsno->SetCaption(std::to_string(subnets));
    f.usablesubnets->SetCaption(NC_("Snform", "Usable subnets") + std::string(20, ' '));
    f.useablesubnetsno->SetCaption(std::to_string(subnets - 2));

    const std::int64_t hosts = PowerOfTwo(hostBits);
    f.totalhosts->SetCaption(NC_("Snform", "Number of hosts per network"));
    f.totalhostsno->SetCaption(std::to_string(hosts));
    f.usablehosts->SetCaption(NC_("Snform", "Useable hosts per network"));
    f.usablehostsno->SetCaption(std::to_string(hosts - 2));

    f.totalusablehosts->SetCaption(NC_("Snform", "Total Usable hosts "));
    f.totalusablehostsno->SetCaption(std::to_string(CountProduct(subnets - 2, hosts - 2)));
}

// The bits the class leaves to the local network, from the binary labels; none without a class.
std::string AddressBits() {
    std::string bits;
    if (const NetworkClass* c = SelectedClass()) {
        const auto columns = OctetColumns();
        for (auto i = static_cast<std::size_t>(c->FirstHostOctet()); i < columns.size(); ++i)
            bits += columns[i].bin->Caption();
    }
    return bits;
}

bool HasBothDigits(const std::string& bits) {
    return bits.find('0') != std::string::npos && bits.find('1') != std::string::npos;
}

// All zeros and all ones are not usable subnets.
void ShowSubnetLine(const std::string& subnet, int number) {
    TSnform& f = *Snform;
    const bool usable = HasBothDigits(subnet);
    // Whole sentences, the number named, so a translation may place it.
    std::string line = usable ? NC_("Snform", "Subnet number {number}")
                              : NC_("Snform", "Subnet number {number} not a useable subnet ");
    line.replace(line.find("{number}"), 8, std::to_string(number));
    f.thissubnet->SetCaption(line);
    const TColor color = usable ? f.Color() : kUnusableSubnet;
    f.thissubnet->SetColor(color);
    f.subnetportion->SetColor(color);
}

// All zeros is the network address, all ones (or nothing) the broadcast address.
void ShowHostLine(const std::string& host, int number) {
    TSnform& f = *Snform;
    TColor color = f.Color();
    if (HasBothDigits(host)) {
        std::string line = NC_("Snform", "Host number {number}");
        line.replace(line.find("{number}"), 8, std::to_string(number));
        f.thishost->SetCaption(line);
    } else if (host.find('0') != std::string::npos) {
        f.thishost->SetCaption(NC_("Snform", "Network address "));
        color = clAqua;
    } else {
        f.thishost->SetCaption(NC_("Snform", "Broadcast address "));
        color = clYellow;
    }
    f.thishost->SetColor(color);
    f.hostportion->SetColor(color);
}

// The host portion ends at ClassSelect, the subnet portion 15 pixels before it.
void PlacePortions() {
    TSnform& f = *Snform;
    f.hostportion->SetLeft(f.ClassSelect->Left() - f.hostportion->Width());
    f.subnetportion->SetLeft(f.hostportion->Left() - f.subnetportion->Width() - 15);
}

// The right end of label lies 8 pixels left of the right end of bar.
void RightAlign(TLabel& label, const TScrollBar& bar) { label.SetLeft(bar.Left() + bar.Width() - label.Width() - 8); }

void ArrangeOctet(const OctetColumn& column, int left, int width, int minOffset) {
    column.bar->SetLeft(left);
    column.bar->SetWidth(width);
    column.min->SetLeft(column.bar->Left() + minOffset);
    for (TLabel* label : {column.max, column.dec, column.bin, column.mask}) RightAlign(*label, *column.bar);
    column.maskDecimal->SetLeft(column.mask->Left());
}

}  // namespace

// The window's own handlers.

void TSnform::FormCreate(TObject&) {
    SetWidth(500);
    SetHeight(400);
    for (TScrollBar* bar : {FirstOctet, SecondOctet, thirdoctet, FourthOctet}) {
        bar->SetTop(30);
        bar->SetHeight(8);
    }
    oct1min->SetCaption("1");
    FirstOctet->SetMin(1);
    FirstOctet->SetMax(126);
    for (TScrollBar* bar : {SecondOctet, thirdoctet, FourthOctet}) {
        bar->SetMin(0);
        bar->SetMax(255);
    }
    FirstOctet->SetPosition(1);
    for (TScrollBar* bar : {SecondOctet, thirdoctet, FourthOctet}) bar->SetPosition(0);

    oct1max->SetCaption("126");
    oct2min->SetCaption("0");
    oct2max->SetCaption("255");
    oct3min->SetCaption("0");
    oct3max->SetCaption("255");
    oct4min->SetCaption("0");
    oct4max->SetCaption("255");
    oct2dec->SetCaption("0");
    oct2bin->SetCaption("00000000");
    oct3dec->SetCaption("0");
    oct3bin->SetCaption("00000000");
    oct4dec->SetCaption("0");
    oct4bin->SetCaption("00000000");
    sn1->SetCaption("11111111");
    sn1d->SetLeft(sn1->Left());
    for (TLabel* label : {sn2, sn3, sn4}) label->SetCaption("00000000");
    for (TLabel* label : {oct1min, oct1max, oct2min, oct2max, oct3min, oct3max, oct4min, oct4max}) label->SetTop(15);

    ClassSelect->SetItemIndex(0);
    Subnetted->SetState(TCheckBoxState::cbUnchecked);
}

void TSnform::FormResize(TObject&) {
    if (Width() < 500) SetWidth(500);
    // While practising, the strip under the window stays whole.
    const int least = Practice && Practice->Active()
                          ? std::max(350, Height() - ClientHeight() + PracticePanel->Top() + PracticePanel->Height())
                          : 350;
    if (Height() < least) SetHeight(least);
    Repaint();
}

void TSnform::FormPaint(TObject&) {
    const int x = Width() - ClassSelect->Width() - 10;
    ArrangeControls();
    ClassSelect->SetLeft(x);
    Subnetted->SetLeft(x + 3);
    ClassSelect->SetTop(4);
}

// The octets.

void TSnform::FirstOctetChange(TObject&) { ShowOctet(*FirstOctet, *oct1dec, *oct1bin); }
void TSnform::SecondOctetChange(TObject&) { ShowOctet(*SecondOctet, *oct2dec, *oct2bin); }
void TSnform::thirdoctetChange(TObject&) { ShowOctet(*thirdoctet, *oct3dec, *oct3bin); }
void TSnform::FourthOctetChange(TObject&) { ShowOctet(*FourthOctet, *oct4dec, *oct4bin); }

std::string DecToBin(int value) {
    std::string bits;
    for (int i = 0; i < 8; ++i) {
        bits.insert(bits.begin(), value % 2 == 1 ? '1' : '0');
        value /= 2;
    }
    return bits;
}

int BinToDec(const std::string& text) {
    unsigned value = 0;
    for (char c : text) value = ((value << 1) | (c == '1' ? 1u : 0u)) & 0x7FFFFFFFu;
    return static_cast<int>(value);
}

// Class, borrowed bits and subnetting.

void TSnform::ClassSelectClick(TObject&) {
    // Wide first, so no new minimum can land above the old maximum, which the bar refuses.
    FirstOctet->SetMin(0);
    FirstOctet->SetMax(999);
    if (const NetworkClass* c = SelectedClass()) {
        FirstOctet->SetMin(c->firstOctetMin);
        FirstOctet->SetMax(c->firstOctetMax);
        BorrowedBits->SetMin(2);
        BorrowedBits->SetMax(c->MostBorrowedBits());
    }
    CalculateSubnet();
    bmin->SetCaption(std::to_string(BorrowedBits->Min()));
    bmax->SetCaption(std::to_string(BorrowedBits->Max()));
    oct1max->SetCaption(std::to_string(FirstOctet->Max()));
    oct1min->SetCaption(std::to_string(FirstOctet->Min()));
    ArrangeControls();
}

void TSnform::BorrowedBitsChange(TObject&) {
    borrowed->SetCaption(NC_("Snform", " Bits Borrowed = ") + std::to_string(BorrowedBits->Position()));
    CalculateSubnet();
}

void TSnform::SubnettedClick(TObject&) {
    ShowSubnetControls(Subnetted->State() == TCheckBoxState::cbChecked);
    CalculateSubnet();
}

void ShowSubnetControls(bool show) {
    Snform->bmin->SetVisible(show);
    Snform->bmax->SetVisible(show);
    Snform->borrowed->SetVisible(show);
    Snform->BorrowedBits->SetEnabled(show);
    Snform->subnetportion->SetVisible(show);
    Snform->hostportion->SetVisible(show);
    Snform->Status->SetVisible(show);
}

std::int64_t PowerOfTwo(int n) {
    std::int64_t power = 1;
    for (int i = 0; i < n; ++i) {
        if (power > std::numeric_limits<std::int64_t>::max() / 2) return std::numeric_limits<std::int64_t>::max();
        power *= 2;
    }
    return power;
}

void CalculateSubnet() {
    TSnform& f = *Snform;
    for (TLabel* label : {f.sn1, f.sn2, f.sn3, f.sn4, f.sn1d, f.sn2d, f.sn3d, f.sn4d, f.subnetportion, f.hostportion})
        label->SetCaption("");
    const int borrowedBits = f.BorrowedBits->Position();
    const int s = f.Subnetted->State() != TCheckBoxState::cbUnchecked ? borrowedBits : 0;
    // Without a class (only before start-up selects one) the mask and the host part are empty.
    const NetworkClass* c = SelectedClass();
    ShowMask(c ? c->networkBits + s : 0);
    ShowCounts(borrowedBits, c ? c->HostBits() - s : 0);
    ShowSubnetAndHost();
}

// The subnet and host portions.

void ShowSubnetAndHost() {
    TSnform& f = *Snform;
    const std::string address = AddressBits();
    const int length = static_cast<int>(address.size());
    const auto cut = static_cast<std::size_t>(std::clamp(f.BorrowedBits->Position(), 0, length));
    const std::string subnet = address.substr(0, cut);
    const std::string host = address.substr(cut);
    f.subnetportion->SetCaption(subnet);
    f.hostportion->SetCaption(host);
    ShowSubnetLine(subnet, BinToDec(subnet));
    ShowHostLine(host, BinToDec(host));
    PlacePortions();
}

// The layout.

void ArrangeControls() {
    TSnform& f = *Snform;
    const int l = f.ClassSelect->Left();
    const int h = l / 2;
    const int q = h / 2;
    const auto columns = OctetColumns();
    ArrangeOctet(columns[0], 1, q, 3);
    ArrangeOctet(columns[1], q + 3, h - q, 5);
    ArrangeOctet(columns[2], h + 5, h - q - 4, 5);
    ArrangeOctet(columns[3], h + q + 5, h - q - 5, 5);
    f.BorrowedBits->SetTop(f.Subnetted->Top() + 25);
    // The mask caption's left edge goes to the middle of the panel as it was before this layout.
    f.masklabel->SetLeft(f.snpanel->Width() / 2);
    f.snpanel->SetLeft(0);
    f.snpanel->SetWidth(l);

    // The borrowed-bits bar starts under the octet where borrowing starts.
    if (const NetworkClass* c = SelectedClass()) {
        const TScrollBar& start = *columns[static_cast<std::size_t>(c->FirstHostOctet())].bar;
        f.BorrowedBits->SetLeft(start.Left());
        f.BorrowedBits->SetWidth(l - start.Left());
    }
    f.bmin->SetLeft(f.BorrowedBits->Left());
    f.bmax->SetLeft(l - f.bmax->Width() - 3);
    f.borrowed->SetLeft(f.BorrowedBits->Left() - f.borrowed->Width() - 5);
}

// The menus.

void TSnform::Practice1Click(TObject&) { Practice->StartNew(); }
void TSnform::Exit1Click(TObject&) { Application().Terminate(); }
void TSnform::SubnetCalculator1Click(TObject&) { BriefHelp->Show(); }
void TSnform::About1Click(TObject&) { aboutform->Show(); }
