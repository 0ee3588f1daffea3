/*
 * Exercises four spin edits joined into one dotted-address entry: first the text parser by itself,
 * then the group on a form run under the headless platform. The fixture creates and runs the
 * window before a test starts; the test then focuses an octet, sends it keys or pasted text, and
 * reads back the octets' texts and the active control. The window also logs changes and prefix
 * lengths from handlers, so a test can check the order and number of writes as well as the final
 * address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/AddressGroup.h"
#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"

using controls::HeadlessPlatform;
using controls::ParseDottedAddress;
using controls::TAddressGroup;
using controls::TApplication;
using controls::TFocusReason;
using controls::TForm;
using controls::TKey;
using controls::TKeyStroke;
using controls::TObject;
using controls::TSpinEdit;

namespace {

TEST(DottedAddress, ReadsAddressesAsPeoplePasteThem) {
    struct Case {
        std::string text;
        std::vector<int> octets;  // empty: not a dotted address
        // -1 marks a row without a prefix; 0 could not, because "/0" is a valid prefix with a row
        // of its own.
        int prefix = -1;
    } cases[] = {
        {"192.168.1.10", {192, 168, 1, 10}},
        {" \t10.1.2.3\r\n", {10, 1, 2, 3}},
        {"010.001.002.003", {10, 1, 2, 3}},
        {"999.0.0.0", {999, 0, 0, 0}},  // out of range: the octet repairs it as it repairs typing
        {"172.16.0.0/20", {172, 16, 0, 0}, 20},
        {"10.0.0.0/0", {10, 0, 0, 0}, 0},
        {"168.1", {168, 1}},
        {"1.2.3", {1, 2, 3}},
        {"10.0.0.0/33", {}},
        {"10.0.0.0/", {}},
        {"1.2/8", {}},  // a prefix belongs to a whole address
        {"5", {}},
        {"", {}},
        {"abc", {}},
        {"1.2.3.4.5", {}},
        {"1..2", {}},
        {".1.2", {}},
        {"1.2.", {}},
        {"1234.1.1.1", {}},
        {"1.2.3.-4", {}},
        {"1. 2.3.4", {}},
        {"\xC3\xA9.1.2.3", {}},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDottedAddress(c.text);
        if (c.octets.empty()) {
            EXPECT_FALSE(parsed) << "'" << c.text << "'";
            continue;
        }
        // Ends the test rather than going on, since the lines below read through parsed and need a
        // value there.
        ASSERT_TRUE(parsed) << "'" << c.text << "'";
        EXPECT_EQ(parsed->octets, c.octets) << c.text;
        EXPECT_EQ(parsed->prefixLength.value_or(-1), c.prefix) << c.text;
    }
}

// Four octets of an address between two other stops, each octet logging its texts.
struct Window : TForm {
    controls::TButton& before = Add<controls::TButton>("Before");
    TSpinEdit& o1 = Add<TSpinEdit>("O1");
    TSpinEdit& o2 = Add<TSpinEdit>("O2");
    TSpinEdit& o3 = Add<TSpinEdit>("O3");
    TSpinEdit& o4 = Add<TSpinEdit>("O4");
    controls::TButton& after = Add<controls::TButton>("After");
    // Must come after the octets: members are built in declaration order, so the references are
    // bound by the time their addresses are taken here.
    TAddressGroup group{{&o1, &o2, &o3, &o4}};
    std::vector<std::string> changes;
    std::vector<int> prefixes;

    explicit Window(TApplication& app) : TForm("Window", app) {
        for (TSpinEdit* o : {&o1, &o2, &o3, &o4}) {
            o->SetMinValue(0);
            o->SetMaxValue(255);
            o->SetText("0");
            // Attached after SetText, so the starting zeros stay out of the log that tests compare
            // whole. The pointer o is captured by value because each handler outlives its turn of
            // the loop.
            o->OnChange = [this, o](TObject&) { changes.push_back(o->Name() + "=" + o->Text()); };
        }
        group.OnPrefixLength = [this](int n) { prefixes.push_back(n); };
    }
    std::string Address() const { return o1.Text() + "." + o2.Text() + "." + o3.Text() + "." + o4.Text(); }
};

struct AddressEntry : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Window* w = nullptr;

    void SetUp() override {
        app.CreateForm(w);
        app.Run();
    }
    std::string Active() const { return w->ActiveControl() ? w->ActiveControl()->Name() : "none"; }
    // As a binding hands over a key that types text.
    void Type(const std::string& text) {
        // The active control is looked up again for each character, so once a dot moves the focus
        // the following digits land in the next octet. Some control must have the focus already.
        for (const char c : text) w->ActiveControl()->KeyStroke(TKeyStroke{TKey::vkOther, {}}, std::string(1, c));
    }
    void Focus(TSpinEdit& octet) { w->FocusControl(octet, TFocusReason::frMouse); }
};

TEST_F(AddressEntry, ADotAfterANumberMovesOnWithTheNextOctetSelected) {
    Focus(w->o1);
    w->o1.SelectAll();
    Type("10.");
    EXPECT_EQ(Active(), "O2");
    EXPECT_EQ(w->o2.SelText(), "0") << "the next octet's text is selected, so typing replaces it";
    Type("1.2.3");
    EXPECT_EQ(w->Address(), "10.1.2.3");
    EXPECT_EQ(Active(), "O4");
    // The dots log nothing themselves. In O1 the 1 replaces the selected 0 and the 0 extends it to
    // 10; in the others one digit replaces the selected 0, hence one entry each.
    EXPECT_EQ(w->changes, (std::vector<std::string>{"O1=1", "O1=10", "O2=1", "O3=2", "O4=3"}));
}

TEST_F(AddressEntry, ADotWhereNoOctetFollowsOrNoNumberIsTypedAsTheSpinEditTakesIt) {
    Focus(w->o4);
    // Puts the caret behind the 0, so the refused move shows as "0." with the dot at the end.
    w->o4.SetSelStart(1);
    Type(".");
    EXPECT_EQ(Active(), "O4") << "the last octet has no next one";
    EXPECT_EQ(w->o4.Text(), "0.");
    Focus(w->o2);
    w->o2.SelectAll();
    Type("-.");
    EXPECT_EQ(Active(), "O2") << "a lone sign is no number to move on from";
    EXPECT_EQ(w->o2.Text(), "-.");
}

TEST_F(AddressEntry, ADotTypedInOneGoMovesOnAsTypedKeyByKey) {
    Focus(w->o1);
    w->o1.SelectAll();
    w->o1.KeyStroke(TKeyStroke{}, "192.168.1.10");  // an input method's or on-screen keyboard's text
    EXPECT_EQ(w->Address(), "192.168.1.10");
    EXPECT_EQ(Active(), "O4");
}

TEST_F(AddressEntry, AWholeAddressPastedIntoAnyOctetFillsAllFourAsTyped) {
    Focus(w->o3);
    w->o3.Paste("  172.16.32.9 \n");
    EXPECT_EQ(w->Address(), "172.16.32.9");
    EXPECT_EQ(Active(), "O4");
    EXPECT_EQ(w->o4.Caret(), 1);
    // Pasted into O3, yet the filling starts at O1 and writes each octet once, whole, not digit by
    // digit.
    EXPECT_EQ(w->changes, (std::vector<std::string>{"O1=172", "O2=16", "O3=32", "O4=9"}));
    EXPECT_TRUE(w->prefixes.empty());
}

TEST_F(AddressEntry, APrefixLengthGoesToTheProgram) {
    Focus(w->o1);
    w->o1.Paste("10.20.30.40/12");
    EXPECT_EQ(w->Address(), "10.20.30.40");
    EXPECT_EQ(w->prefixes, std::vector<int>{12});
}

TEST_F(AddressEntry, PartOfAnAddressFillsFromItsOctetWhereItFits) {
    Focus(w->o2);
    // Two octets from the second reach O2 and O3, so they fit; O1 and O4 keep their 0 and the
    // focus ends on the last one filled.
    w->o2.Paste("168.1");
    EXPECT_EQ(w->Address(), "0.168.1.0");
    EXPECT_EQ(Active(), "O3");
    w->o3.SelectAll();
    w->o3.Paste("5.6.7");  // three octets from the third do not fit: pasted as it is
    EXPECT_EQ(w->o3.Text(), "5.6.7");
    // O3 now holds the dots itself, which is why the joined address shows six numbers.
    EXPECT_EQ(w->Address(), "0.168.5.6.7.0");
}

TEST_F(AddressEntry, OtherPastedTextIsTheSpinEditsAndShowsItsValueOnceLeft) {
    Focus(w->o2);
    w->o2.SelectAll();
    w->o2.Paste("abc");
    EXPECT_EQ(w->o2.Text(), "abc");
    EXPECT_EQ(w->o2.Value(), 0);
    w->SelectNext(true);
    EXPECT_EQ(w->o2.Text(), "0") << "a text that does not read as a number does not outlive the focus";
}

}  // namespace
