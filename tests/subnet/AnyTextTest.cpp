// Any text in any spin edit, typed, stepped or left: the page stays consistent and nothing
// overflows (run under the sanitizers to see the latter).

#include <algorithm>
#include <random>

#include "SubnetFixture.h"

using controls::TSpinEdit;

namespace {

std::string RandomText(std::mt19937& rng) {
    static const std::string extremes[] = {"", "-", "+", " ", "2147483647", "-2147483648", "2147483648",
                                           "99999999999999999999", "-0", "0", "255", "256", "-1", "63", "+-3"};
    static const std::string alphabet = "0123456789+-. ,a";
    if (rng() % 3 == 0) return extremes[rng() % std::size(extremes)];
    std::string text(rng() % 12, ' ');
    for (char& c : text) c = alphabet[rng() % alphabet.size()];
    return text;
}

struct ClassfulNetwork {
    const char* letter;
    const char* bitsAvailable;
};

// The class as the leading one bits of an octet give it: none for A, one for B, two for C,
// three for D, more for E; a number that is no octet counts as E, which takes C's bits.
ClassfulNetwork ClassOfFirstOctet(int value) {
    static const ClassfulNetwork classes[] = {{"A", "22"}, {"B", "14"}, {"C", "6"}, {"D", "6"}, {"E", "6"}};
    if (value < 0 || value > 255) return classes[4];
    int leadingOnes = 0;
    for (int bit = 7; bit >= 0 && (value >> bit & 1); --bit) ++leadingOnes;
    return classes[std::min(leadingOnes, 4)];
}

TEST_F(SubnetTest, AnyTextInAnySpinEditKeepsThePageConsistent) {
    auto& f = form();
    TSpinEdit* spins[] = {f.IPSpinEdit1,   f.IPSpinEdit2,   f.IPSpinEdit3,   f.IPSpinEdit4,
                          f.SubnetBitsSpinEdit, f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3,
                          f.HostSpinEdit4, f.SelectASubnetSpinEdit};
    std::mt19937 rng(20261222);
    for (int step = 0; step < 3000; ++step) {
        TSpinEdit& spin = *spins[rng() % std::size(spins)];
        switch (rng() % 5) {
        case 0: spin.Step(+1); break;
        case 1: spin.Step(-1); break;
        case 2: spin.FocusLost(); break;
        default: spin.SetText(RandomText(rng));
        }
        if (rng() % 10 == 0) f.TabbedNotebook1->SetPageIndex(f.TabbedNotebook1->PageIndex() == 0 ? 1 : 0);

        const ClassfulNetwork expected = ClassOfFirstOctet(f.IPSpinEdit1->Value());
        ASSERT_EQ(f.NetworkClassEdit->Text(), expected.letter) << "step " << step;
        ASSERT_EQ(f.SubnetBitsAvailableEdit->Text(), expected.bitsAvailable) << "step " << step;
        ASSERT_EQ(f.SubnetMaskInBinaryEdit->Text().size(), 35u);
        ASSERT_EQ(f.SubnetMaskEdit->Text().size(), 15u);
        ASSERT_EQ(f.HostNetworkPortionInBinaryEdit->Text().size(), 35u);
        ASSERT_LE(f.SubnetStringGrid->RowCount(), 257);
        const int network1 = f.IPSpinEdit1->Value();
        if (network1 >= 1 && network1 <= 255) {
            ASSERT_EQ(f.HostSpinEdit1->Value(), network1) << "step " << step;
        }
    }
}

}  // namespace
