// The handlers and routines of the main window. Every output is computed from the controls'
// current values; writes to spin edits raise their handlers nested, as the cascades expect.

#include "Main.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "About.h"
#include "Define.h"
#include "NetworkClass.h"
#include "Subrtns.h"
#include "ThreeDigits.h"

using namespace controls;

namespace {

// A count, or nothing when it is too large for 64 bits.
using Count = std::optional<std::int64_t>;

// 2 to the n rounded to a whole number: 0 for every negative n (2 to the -1 is the tie 0.5,
// which goes to the even 0). None past 62: such exponents arise only while a bit count far out
// of range is being typed, and no 64-bit count holds them.
Count RoundedPowerOfTwo(std::int64_t n) {
    if (n < 0) return 0;
    if (n > 62) return std::nullopt;
    return std::int64_t{1} << n;
}

Count Minus2(Count c) { return c ? Count{*c - 2} : std::nullopt; }

Count Times(Count a, Count b) {
    std::int64_t product = 0;
    if (!a || !b || __builtin_mul_overflow(*a, *b, &product)) return std::nullopt;
    return product;
}

}  // namespace

std::string ConvertByteToBinaryString(int value) {
    // Wide arithmetic: a typed negative octet must not overflow on its way through.
    std::int64_t rest = value;
    std::string text;
    text.reserve(BitWeights.size());
    for (std::uint8_t weight : BitWeights) {
        const auto digit = static_cast<std::uint8_t>(rest / weight);  // the quotient's lowest 8 bits
        rest -= std::int64_t{digit} * weight;
        // A single digit, the only case for 0..255, without the cost of a conversion.
        if (digit < 10)
            text += static_cast<char>('0' + digit);
        else
            text += std::to_string(digit);
    }
    return text;
}

// ---- The window's own handlers ----

void TSubnetForm::FormShow(TObject&) { Initialize(); }

void TSubnetForm::Initialize() {
    TabbedNotebook1->SetPageIndex(0);
    SubnetDetailsTopLabel->SetCaption(controls::Translate("SubnetForm", kDetailsCaption));
    IPSpinEdit1->SetValue(199);
    IPSpinEdit2->SetValue(0);
    IPSpinEdit3->SetValue(0);
    IPSpinEdit4->SetValue(0);
    SubnetBitsSpinEdit->SetValue(0);
    HostSpinEdit1->SetValue(1);
    HostSpinEdit2->SetValue(0);
    HostSpinEdit3->SetValue(0);
    HostSpinEdit4->SetValue(0);
}

void TSubnetForm::ExitButtonClick(TObject&) { Close(); }

void TSubnetForm::AboutButtonClick(TObject&) { AboutBox->ShowModal(); }

// ---- The network address ----

void TSubnetForm::DetermineNetworkClass(TSpinEdit& spin, char& letter) {
    const int v = spin.Value();
    if (v >= 0 && v <= 127)
        letter = 'A';
    else if (v >= 128 && v <= 191)
        letter = 'B';
    else if (v >= 192 && v <= 223)
        letter = 'C';
    else if (v >= 224 && v <= 239)
        letter = 'D';
    else
        letter = 'E';
}

const NetworkClass& TSubnetForm::NetworkClassOfAddress() {
    char letter = 'E';
    DetermineNetworkClass(*IPSpinEdit1, letter);
    return ClassOf(letter);
}

void TSubnetForm::CheckIPSpinEditValue(TSpinEdit& spin) {
    if (spin.Text().empty()) spin.SetValue(0);
    if (spin.Value() > spin.MaxValue()) spin.SetValue(spin.MaxValue());
}

void TSubnetForm::ProcessNetworkIPChange() {
    char letter = 'E';
    DetermineNetworkClass(*IPSpinEdit1, letter);
    NetworkClassEdit->SetText(std::string(1, letter));
    SubnetBitsSpinEdit->SetMaxValue(ClassOf(letter).MostSubnetBits());
    SubnetBitsAvailableEdit->SetText(std::to_string(SubnetBitsSpinEdit->MaxValue()));
    if (SubnetBitsSpinEdit->Value() > SubnetBitsSpinEdit->MaxValue())
        SubnetBitsSpinEdit->SetValue(SubnetBitsSpinEdit->MaxValue());
    ShowIPInBinary(IPSpinEdit1->Value(), IPSpinEdit2->Value(), IPSpinEdit3->Value(), IPSpinEdit4->Value(),
                   *NetworkIPInBinaryEdit);
}

void TSubnetForm::ShowIPInBinary(int o1, int o2, int o3, int o4, TEdit& edit) {
    std::string text;
    for (int octet : {o1, o2, o3, o4}) text += ConvertByteToBinaryString(octet) + " ";
    edit.SetText(text);
}

void TSubnetForm::IPSpinEdit1Change(TObject& Sender) {
    CheckIPSpinEditValue(*IPSpinEdit1);
    ProcessNetworkIPChange();
    SubnetBitsSpinEditChange(Sender);
    MakeHostIPCorrespondToNetworkIP();
}

void TSubnetForm::IPSpinEdit2Change(TObject& Sender) {
    CheckIPSpinEditValue(*IPSpinEdit2);
    ProcessNetworkIPChange();
    SubnetBitsSpinEditChange(Sender);
    MakeHostIPCorrespondToNetworkIP();
}

void TSubnetForm::IPSpinEdit3Change(TObject& Sender) {
    CheckIPSpinEditValue(*IPSpinEdit3);
    ProcessNetworkIPChange();
    SubnetBitsSpinEditChange(Sender);
    MakeHostIPCorrespondToNetworkIP();
}

// Octet 4 is never copied into the host address.
void TSubnetForm::IPSpinEdit4Change(TObject& Sender) {
    CheckIPSpinEditValue(*IPSpinEdit4);
    ProcessNetworkIPChange();
    SubnetBitsSpinEditChange(Sender);
}

// The bits are typed into their field as the user would type them, when the class has them:
// a /20 under a class B network is 4 subnet bits, under a class C network none can be.
void TSubnetForm::PrefixLengthPasted(int prefixLength) {
    const int bits = prefixLength - NetworkClassOfAddress().networkBits;
    if (bits < 0 || bits > SubnetBitsSpinEdit->MaxValue()) return;
    const std::string text = std::to_string(bits);
    SubnetBitsSpinEdit->EditText(text, static_cast<int>(text.size()));
}

// ---- The counts and the mask ----

// A typed bit count outside the class's range goes through the same formulas, in 64 bits.
// Where a power of two would pass 2 to the 62 (only for counts far beyond any class), the
// figure cannot be held and its edit shows "too large" until the focus leaves and the spin
// edit clamps the count; the choice of subnet then tops out at the largest 32-bit number.
void TSubnetForm::SubnetBitsSpinEditChange(TObject&) {
    const int m = SubnetBitsSpinEdit->MaxValue();
    const int v = SubnetBitsSpinEdit->Value();
    Count subnets = RoundedPowerOfTwo(v);
    Count hostsPerSubnet = Minus2(RoundedPowerOfTwo(std::int64_t{m} - v + 2));
    Count usableSubnets = Minus2(subnets);
    Count usableHosts = Times(usableSubnets, hostsPerSubnet);
    if (v == 0) {
        subnets = hostsPerSubnet = usableSubnets = 0;
        usableHosts = RoundedPowerOfTwo(std::int64_t{m} + 2);  // every address of the classful network
    }
    auto show = [](TEdit& edit, Count c) {
        if (!c) return edit.SetText(NC_("SubnetForm", "too large"));
        std::string text = std::to_string(*c);
        GeneralSubroutines->AddCommasToNumberString(text);
        edit.SetText(text);
    };
    show(*NumberOfSubnetsEdit, subnets);
    SelectASubnetSpinEdit->SetMaxValue(static_cast<int>(std::min<std::int64_t>(subnets.value_or(INT32_MAX), INT32_MAX)));
    show(*NumberOfHostsPerSubnetEdit, hostsPerSubnet);
    show(*UseableSubnetsEdit, usableSubnets);
    show(*UseableHostsEdit, usableHosts);
    DetermineSubnetMaskInBinary();
    ConvertBinaryIPToDecimalAndDisplay(*SubnetMaskInBinaryEdit, *SubnetMaskEdit);
}

void TSubnetForm::DetermineSubnetMaskInBinary() {
    const int m = SubnetBitsSpinEdit->MaxValue();
    // Built from the right end: position i of the host field, counted from the right.
    std::string reversed = "00";
    for (int i = 3; i <= m + 2; ++i) {
        if (i % 8 == 1) reversed += ' ';
        const std::int64_t firstOne = std::int64_t{m} + 3 - SubnetBitsSpinEdit->Value();
        reversed += i < firstOne ? '0' : '1';
    }
    std::string text(reversed.rbegin(), reversed.rend());
    const int networkOctets = NetworkClassOfAddress().NetworkOctets();
    for (int n = 0; n < networkOctets; ++n) text = "11111111 " + text;
    SubnetMaskInBinaryEdit->SetText(text);
}

void TSubnetForm::ConvertBinaryIPToDecimalAndDisplay(TEdit& source, TEdit& destination) {
    std::string bits = source.Text();
    std::erase(bits, ' ');
    std::size_t next = 0;
    std::string text;
    for (int k = 1; k <= 4; ++k) {
        std::uint8_t value = 0;
        // Any character but "0" and "1" is a zero bit that still takes its place; a short
        // text ends in zero bits.
        for (int b = 7; b >= 0; --b, ++next)
            if (next < bits.size() && bits[next] == '1') value = static_cast<std::uint8_t>(value | 1 << b);
        AppendThreeDigits(text, value);
        if (k < 4) text += '.';
    }
    destination.SetText(text);
}

// ---- The host address ----

// The network's own octets are copied into the host. From the first host octet on, an octet
// not above the network's is raised to it and the next one looked at; one above ends the walk.
void TSubnetForm::MakeHostIPCorrespondToNetworkIP() {
    const int networkOctets = NetworkClassOfAddress().NetworkOctets();
    HostSpinEdit1->SetValue(IPSpinEdit1->Value());
    if (networkOctets == 1) return Check2ndIPBlock();
    HostSpinEdit2->SetValue(IPSpinEdit2->Value());
    if (networkOctets == 2) return Check3rdIPBlock();
    HostSpinEdit3->SetValue(IPSpinEdit3->Value());
    Check4thIPBlock();
}

controls::TSpinEdit* TSubnetForm::NetworkOctetCopiedInto(int hostOctet) {
    TSpinEdit* const network[] = {IPSpinEdit1, IPSpinEdit2, IPSpinEdit3};
    if (hostOctet < 0 || hostOctet >= NetworkClassOfAddress().NetworkOctets()) return nullptr;
    return network[hostOctet];
}

void TSubnetForm::Check2ndIPBlock() {
    if (HostSpinEdit2->Value() > IPSpinEdit2->Value()) return;
    HostSpinEdit2->SetValue(IPSpinEdit2->Value());
    Check3rdIPBlock();
}

void TSubnetForm::Check3rdIPBlock() {
    if (HostSpinEdit3->Value() > IPSpinEdit3->Value()) return;
    HostSpinEdit3->SetValue(IPSpinEdit3->Value());
    Check4thIPBlock();
}

void TSubnetForm::Check4thIPBlock() {
    if (HostSpinEdit4->Value() <= IPSpinEdit4->Value()) HostSpinEdit4->SetValue(IPSpinEdit4->Value());
}

void TSubnetForm::ApplySubnetMaskToIP(TEdit& mask, TEdit& address, TEdit& networkPortion, TEdit& hostPortion) {
    const std::int64_t classBits = NetworkClassOfAddress().networkBits;
    const std::string& m = mask.Text();
    const std::string& a = address.Text();
    std::string network, host;
    std::int64_t k = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == ' ') {
            network += ' ';
            host += ' ';
            continue;
        }
        if (m[i] != '0' && m[i] != '1') continue;
        ++k;
        const bool inPrefix = k <= classBits + SubnetBitsSpinEdit->Value();
        const char bit = i < a.size() ? a[i] : '0';
        if (m[i] == '1') {
            network += inPrefix ? bit : '-';
            host += inPrefix ? '-' : '0';
        } else {
            network += inPrefix ? '0' : '-';
            host += inPrefix ? '-' : bit;
        }
    }
    networkPortion.SetText(network);
    hostPortion.SetText(host);
}

void TSubnetForm::ProcessHostIPChange() {
    ShowIPInBinary(HostSpinEdit1->Value(), HostSpinEdit2->Value(), HostSpinEdit3->Value(), HostSpinEdit4->Value(),
                   *HostIPinBinaryEdit);
    ApplySubnetMaskToIP(*SubnetMaskInBinaryEdit, *HostIPinBinaryEdit, *HostNetworkPortionInBinaryEdit,
                        *HostHostPortionInBinaryEdit);
    ConvertBinaryIPToDecimalAndDisplay(*HostNetworkPortionInBinaryEdit, *HostNetworkPortionInDecimalEdit);
    ConvertBinaryIPToDecimalAndDisplay(*HostHostPortionInBinaryEdit, *HostHostPortionInDecimalEdit);
}

void TSubnetForm::HostSpinEdit1Change(TObject&) {
    CheckIPSpinEditValue(*HostSpinEdit1);
    MakeHostIPCorrespondToNetworkIP();
    ProcessHostIPChange();
}

void TSubnetForm::HostSpinEdit2Change(TObject&) {
    CheckIPSpinEditValue(*HostSpinEdit2);
    MakeHostIPCorrespondToNetworkIP();
    ProcessHostIPChange();
}

void TSubnetForm::HostSpinEdit3Change(TObject&) {
    CheckIPSpinEditValue(*HostSpinEdit3);
    MakeHostIPCorrespondToNetworkIP();
    ProcessHostIPChange();
}

// Host octet 4 may take any value: it is not pulled back into the network.
void TSubnetForm::HostSpinEdit4Change(TObject&) {
    CheckIPSpinEditValue(*HostSpinEdit4);
    ProcessHostIPChange();
}
