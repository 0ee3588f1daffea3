// Addresses typed and pasted whole into the octets, with the cascades that typing raises.
#include "SubnetFixture.h"

#include "subnet/Link.h"

using controls::TFocusReason;
using controls::TKey;
using controls::TKeyStroke;

namespace {

class AddressEntryTest : public SubnetTest {
protected:
    // A click into the field, select all, then each character as a key that types it.
    void TypeInto(controls::TSpinEdit& octet, const std::string& text) {
        form().FocusControl(octet, TFocusReason::frMouse);
        octet.SelectAll();
        for (const char c : text)
            app.Dispatch([&] { form().ActiveControl()->KeyStroke(TKeyStroke{TKey::vkOther, {}}, std::string(1, c)); });
    }
    void PasteInto(controls::TSpinEdit& octet, const std::string& text) {
        form().FocusControl(octet, TFocusReason::frMouse);
        octet.SelectAll();
        app.Dispatch([&] { octet.Paste(text); });
    }
    void Leave() { form().SelectNext(true); }
};

TEST_F(AddressEntryTest, AnAddressTypedIntoTheFirstOctetIsTheNetworkAddress) {
    auto& f = form();
    TypeInto(*f.IPSpinEdit1, "10.1.2.3");
    Leave();
    EXPECT_EQ(f.NetworkClassEdit->Text(), "A");
    EXPECT_EQ(f.NetworkIPInBinaryEdit->Text(), "00001010 00000001 00000010 00000011 ");
    EXPECT_EQ(Host(), "10.1.2.0") << "the host follows the network's first three octets as typed";
    EXPECT_EQ(LinkOf(f).substr(0, 16), "net=10.1.2.3&bit");
}

// The same address, pasted into any network octet of the window as it starts, leaves it as
// typing the address into the first octet does.
class PastedAddressTest : public AddressEntryTest, public ::testing::WithParamInterface<int> {};

TEST_P(PastedAddressTest, LeavesTheWindowAsTypingItDoes) {
    controls::TSpinEdit* octets[] = {form().IPSpinEdit1, form().IPSpinEdit2, form().IPSpinEdit3, form().IPSpinEdit4};
    PasteInto(*octets[GetParam()], " 172.16.32.9\n");
    Leave();
    // Typed, the third octet raised the host's fourth to the network's, still 0 then.
    EXPECT_EQ(LinkOf(form()), "net=172.16.32.9&bits=0&host=172.16.32.0&subnet=0&page=main");
    EXPECT_EQ(form().NetworkClassEdit->Text(), "B");
}

INSTANTIATE_TEST_SUITE_P(EachOctet, PastedAddressTest, ::testing::Values(0, 1, 2, 3));

TEST_F(AddressEntryTest, TypingTheAddressGivesTheSameWindow) {
    TypeInto(*form().IPSpinEdit1, "172.16.32.9");
    Leave();
    EXPECT_EQ(LinkOf(form()), "net=172.16.32.9&bits=0&host=172.16.32.0&subnet=0&page=main");
}

TEST_F(AddressEntryTest, APrefixLengthSetsTheBitsWhereTheClassHasThem) {
    auto& f = form();
    struct Case {
        const char* pasted;
        const char* bits;  // the subnet bits after the paste; they were 0
    } cases[] = {
        {"172.16.0.0/20", "4"},   // class B: /16 and 4 bits
        {"172.16.0.0/30", "14"},  // the most a class B network has
        {"172.16.0.0/31", "0"},   // more than it has: the bits are left as they were
        {"172.16.0.0/12", "0"},   // less than the class's own prefix
        {"10.0.0.0/8", "0"},
        {"192.168.1.0/27", "3"},
        {"224.0.0.0/26", "2"},  // D counts as C
    };
    for (const auto& c : cases) {
        f.SubnetBitsSpinEdit->SetValue(0);
        PasteInto(*f.IPSpinEdit1, c.pasted);
        Leave();
        EXPECT_EQ(f.SubnetBitsSpinEdit->Text(), c.bits) << c.pasted;
    }
    PasteInto(*f.IPSpinEdit1, "172.16.0.0");
    f.SubnetBitsSpinEdit->SetValue(3);
    PasteInto(*f.HostSpinEdit1, "172.16.200.9/22");
    EXPECT_EQ(Host(), "172.16.200.9");
    EXPECT_EQ(f.SubnetBitsSpinEdit->Text(), "3") << "only the network address says the bits";
    EXPECT_EQ(f.HostNetworkPortionInDecimalEdit->Text(), "172.016.192.000");
}

TEST_F(AddressEntryTest, TextThatIsNoAddressIsPastedAsItIsAndRepairedWhenLeft) {
    auto& f = form();
    PasteInto(*f.IPSpinEdit2, "abc");
    EXPECT_EQ(f.IPSpinEdit2->Text(), "abc");
    Leave();
    EXPECT_EQ(f.IPSpinEdit2->Text(), "0");
    EXPECT_EQ(f.NetworkIPInBinaryEdit->Text(), "11000111 00000000 00000000 00000000 ");
    PasteInto(*f.SubnetBitsSpinEdit, "2147483648");  // does not fit 32 bits: reads as 0
    Leave();
    EXPECT_EQ(f.SubnetBitsSpinEdit->Text(), "0");
    EXPECT_EQ(f.NumberOfSubnetsEdit->Text(), "0");
}

}  // namespace
