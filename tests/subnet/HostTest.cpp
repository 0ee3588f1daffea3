#include <cstdio>
#include <string>
#include <vector>

#include "SubnetFixture.h"

using controls::TObject;
using controls::TSpinEdit;

namespace {

// The host is held inside the classful network of the address above it.
TEST_F(SubnetTest, HostChainRaisesOctetsUpToTheNetwork) {
    struct Case {
        int network[4];
        const char* before;  // staged without handlers
        const char* after;
    } cases[] = {
        {{199, 0, 0, 0}, "200.0.0.5", "199.0.0.5"},
        {{10, 5, 0, 0}, "10.3.9.1", "10.5.9.1"},
        {{10, 5, 0, 0}, "10.7.0.0", "10.7.0.0"},
        {{199, 0, 0, 64}, "199.0.0.10", "199.0.0.64"},
        {{150, 10, 0, 0}, "150.99.99.0", "150.10.99.0"},
    };
    auto& f = form();
    for (const auto& c : cases) {
        SetNetwork(c.network[0], c.network[1], c.network[2], c.network[3]);
        int o[4];
        ASSERT_EQ(std::sscanf(c.before, "%d.%d.%d.%d", &o[0], &o[1], &o[2], &o[3]), 4);
        TSpinEdit* host[] = {f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4};
        for (int i = 0; i < 4; ++i) Stage(*host[i], std::to_string(o[i]));
        f.MakeHostIPCorrespondToNetworkIP();
        EXPECT_EQ(Host(), c.after) << c.before;
        f.MakeHostIPCorrespondToNetworkIP();  // idempotent
        EXPECT_EQ(Host(), c.after) << c.before;
    }
}

TEST_F(SubnetTest, CopiedHostOctetsSnapBack) {
    auto& f = form();
    SetNetwork(199, 0, 0, 0);
    f.HostSpinEdit4->SetValue(5);
    f.HostSpinEdit1->Step(+1);
    EXPECT_EQ(Host(), "199.0.0.5");
    EXPECT_EQ(f.HostIPinBinaryEdit->Text(), "11000111 00000000 00000000 00000101 ");

    SetNetwork(150, 10, 0, 0);
    f.HostSpinEdit2->SetValue(99);
    EXPECT_EQ(f.HostSpinEdit2->Text(), "10");
    f.HostSpinEdit3->SetValue(99);
    EXPECT_EQ(f.HostSpinEdit3->Text(), "99");
}

TEST_F(SubnetTest, HostOctetFourMayGoBelowTheNetworkUntilTheChainRuns) {
    auto& f = form();
    SetNetwork(199, 0, 0, 64);  // octet 4 set after the host: the host stays
    EXPECT_EQ(Host(), "199.0.0.0");
    f.HostSpinEdit4->SetValue(10);
    EXPECT_EQ(Host(), "199.0.0.10");
    f.HostSpinEdit3->SetValue(7);  // undone at once, and the chain raises octet 4
    EXPECT_EQ(Host(), "199.0.0.64");
}

// The chain writes octet 4 by value wherever it is not above the network's, so a typed text of
// the same value is written over, raising its handler; one above the network's is left as typed.
TEST_F(SubnetTest, HostChainRewritesATypedOctetFourItDoesNotRaise) {
    struct Case {
        const char *typed, *after;
        int runs;  // of HostSpinEdit4Change, raised by the chain
    } cases[] = {{"07", "7", 1}, {"06", "7", 1}, {"08", "08", 0}};
    auto& f = form();
    SetNetwork(199, 0, 0, 7);
    for (const auto& c : cases) {
        f.HostSpinEdit4->SetText(c.typed);
        EXPECT_EQ(f.HostSpinEdit4->Text(), c.typed) << "typing alone repairs nothing";
        int runs = 0;
        auto& octet4 = *f.HostSpinEdit4;
        auto handler = octet4.OnChange;
        octet4.OnChange = [&](TObject& sender) {
            ++runs;
            handler(sender);
        };
        f.HostSpinEdit3->Step(+1);  // undone at once, and the chain looks at octet 4
        octet4.OnChange = handler;
        EXPECT_EQ(Host(), std::string("199.0.0.") + c.after) << c.typed;
        EXPECT_EQ(runs, c.runs) << c.typed;
        const std::string low = c.runs ? "00000111 " : "00001000 ";
        EXPECT_EQ(f.HostIPinBinaryEdit->Text(), "11000111 00000000 00000000 " + low) << c.typed;
    }
}

TEST_F(SubnetTest, HostOctetRepairs) {
    auto& f = form();
    f.HostSpinEdit4->SetText("");
    EXPECT_EQ(f.HostSpinEdit4->Text(), "0");
    EXPECT_EQ(f.HostHostPortionInDecimalEdit->Text(), "000.000.000.000");
    f.HostSpinEdit4->SetText("300");
    EXPECT_EQ(f.HostSpinEdit4->Text(), "255");
    EXPECT_EQ(f.HostHostPortionInDecimalEdit->Text(), "000.000.000.255");
}

struct SplitCase {
    int network[4];
    int bits;
    int host[4];
    const char *networkBinary, *hostBinary, *networkDecimal, *hostDecimal;
};

TEST_F(SubnetTest, HostSplitsUnderTheMask) {
    const SplitCase cases[] = {
        {{199, 0, 0, 0}, 2, {199, 0, 0, 77}, "11000111 00000000 00000000 01------",
         "-------- -------- -------- --001101", "199.000.000.064", "000.000.000.013"},
        {{150, 10, 0, 0}, 4, {150, 10, 37, 200}, "10010110 00001010 0010---- --------",
         "-------- -------- ----0101 11001000", "150.010.032.000", "000.000.005.200"},
        {{199, 0, 0, 0}, 0, {199, 0, 0, 77}, "11000111 00000000 00000000 --------",
         "-------- -------- -------- 01001101", "199.000.000.000", "000.000.000.077"},
        {{10, 0, 0, 0}, 22, {10, 0, 0, 7}, "00001010 00000000 00000000 000001--",
         "-------- -------- -------- ------11", "010.000.000.004", "000.000.000.003"},
        {{230, 1, 2, 0}, 3, {230, 1, 2, 77}, "11100110 00000001 00000010 010-----",
         "-------- -------- -------- ---01101", "230.001.002.064", "000.000.000.013"},
    };
    auto& f = form();
    for (const auto& c : cases) {
        SetNetwork(c.network[0], c.network[1], c.network[2], c.network[3]);
        f.SubnetBitsSpinEdit->SetValue(c.bits);
        SetHost(c.host[0], c.host[1], c.host[2], c.host[3]);
        f.HostSpinEdit4->SetValue(c.host[3] + 1);  // make sure the split runs under the new mask
        f.HostSpinEdit4->SetValue(c.host[3]);
        EXPECT_EQ(f.HostNetworkPortionInBinaryEdit->Text(), c.networkBinary) << c.networkDecimal;
        EXPECT_EQ(f.HostHostPortionInBinaryEdit->Text(), c.hostBinary) << c.networkDecimal;
        EXPECT_EQ(f.HostNetworkPortionInDecimalEdit->Text(), c.networkDecimal);
        EXPECT_EQ(f.HostHostPortionInDecimalEdit->Text(), c.hostDecimal);
    }
}

// A typed bit count that disagrees with the mask uses the two other cells of the split.
TEST_F(SubnetTest, HostSplitWhenTheBitsDisagreeWithTheMask) {
    auto& f = form();
    f.SubnetBitsSpinEdit->SetValue(2);
    f.HostSpinEdit4->SetValue(77);
    Stage(*f.SubnetBitsSpinEdit, "0");  // prefix 24, mask still has 26 ones
    f.HostSpinEdit4->SetValue(78);
    EXPECT_EQ(f.HostNetworkPortionInBinaryEdit->Text(), "11000111 00000000 00000000 --------");
    EXPECT_EQ(f.HostHostPortionInBinaryEdit->Text(), "-------- -------- -------- 00001110");
    Stage(*f.SubnetBitsSpinEdit, "4");  // prefix 28, mask has 26 ones
    f.HostSpinEdit4->SetValue(79);
    EXPECT_EQ(f.HostNetworkPortionInBinaryEdit->Text(), "11000111 00000000 00000000 0100----");
    EXPECT_EQ(f.HostHostPortionInBinaryEdit->Text(), "-------- -------- -------- ----1111");
}

}  // namespace

// A key in a host octet that the class copies from the network changes nothing, and a screen
// reader is told why, once for the field; an octet the host chooses takes the key.
TEST_F(SubnetTest, AKeyInAHostOctetTheClassCopiesIsExplainedOnce) {
    using controls::TFocusReason;
    auto& f = form();
    const auto typeInto = [&](TSpinEdit& spin, const char* typed) {
        f.FocusControl(spin, TFocusReason::frTab);
        spin.KeyStroke({controls::TKey::vkOther, {}}, typed);
    };
    struct Case {
        int network[4];
        int octet;  // 0 to 3
        const char* heard;  // nothing when the octet takes the key
    } cases[] = {
        {{199, 0, 0, 0}, 0, "Host IP Address to process, octet 1 follows Network IP in Decimal, octet 1"},
        {{199, 0, 0, 0}, 2, "Host IP Address to process, octet 3 follows Network IP in Decimal, octet 3"},
        {{199, 0, 0, 0}, 3, nullptr},
        {{150, 10, 0, 0}, 1, "Host IP Address to process, octet 2 follows Network IP in Decimal, octet 2"},
        {{150, 10, 0, 0}, 2, nullptr},
        {{10, 0, 0, 0}, 1, nullptr},
        {{230, 1, 2, 0}, 2, "Host IP Address to process, octet 3 follows Network IP in Decimal, octet 3"},  // D as C
    };
    TSpinEdit* host[] = {f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4};
    for (const Case& c : cases) {
        SetNetwork(c.network[0], c.network[1], c.network[2], c.network[3]);
        f.FocusControl(*f.IPSpinEdit1, TFocusReason::frTab);
        platform.announced.clear();
        const std::string before = host[c.octet]->Text();
        typeInto(*host[c.octet], "9");
        host[c.octet]->KeyStroke({controls::TKey::vkUp, {}}, "");
        if (c.heard) {
            EXPECT_EQ(host[c.octet]->Text(), before) << c.heard;
            EXPECT_EQ(platform.announced, std::vector<std::string>{c.heard});
        } else {
            EXPECT_EQ(host[c.octet]->Text(), "10") << "octet " << c.octet + 1;
            EXPECT_TRUE(platform.announced.empty()) << "octet " << c.octet + 1;
        }
    }
}
