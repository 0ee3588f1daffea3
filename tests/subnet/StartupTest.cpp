/*
 * Pins down what the subnet calculator shows right after start-up and how its windows answer the
 * first clicks and keys. Most tests use the SubnetTest fixture, whose SetUp has already called
 * StartUp and then Run, so they begin with an initialised main window and reach the forms through
 * global pointers such as SubnetForm and AboutBox. The cascade test does those two steps itself,
 * because it has to wrap the event handlers between them. Modal behaviour is driven through the
 * headless platform's onModal callback, which must be set before the click that opens the box.
 */
#include <functional>
#include <vector>

#include "SubnetFixture.h"
#include "tests/ReadingOrder.h"

using controls::TEdit;
using controls::TObject;
using controls::TSpinEdit;

namespace {

TEST_F(SubnetTest, InitializeLeavesTheDesignedStartState) {
    auto& f = form();
    const std::pair<TEdit*, const char*> outputs[] = {
        {f.NetworkClassEdit, "C"},
        {f.NetworkIPInBinaryEdit, "11000111 00000000 00000000 00000000 "},
        {f.SubnetBitsAvailableEdit, "6"},
        {f.NumberOfSubnetsEdit, "0"},
        {f.NumberOfHostsPerSubnetEdit, "0"},
        {f.UseableSubnetsEdit, "0"},
        {f.UseableHostsEdit, "256"},
        {f.SubnetMaskInBinaryEdit, "11111111 11111111 11111111 00000000"},
        {f.SubnetMaskEdit, "255.255.255.000"},
        {f.HostIPinBinaryEdit, "11000111 00000000 00000000 00000000 "},
        {f.HostNetworkPortionInBinaryEdit, "11000111 00000000 00000000 --------"},
        {f.HostHostPortionInBinaryEdit, "-------- -------- -------- 00000000"},
        {f.HostNetworkPortionInDecimalEdit, "199.000.000.000"},
        {f.HostHostPortionInDecimalEdit, "000.000.000.000"},
    };
    for (const auto& [edit, text] : outputs) EXPECT_EQ(edit->Text(), text) << edit->Name();

    EXPECT_EQ(f.TabbedNotebook1->PageIndex(), 0);
    EXPECT_TRUE(f.TabbedNotebook1->Page(0).Visible());
    EXPECT_FALSE(f.TabbedNotebook1->Page(1).Visible());
    EXPECT_EQ(f.SubnetDetailsTopLabel->Caption(), "Subnet details based on settings in main tab.");
    // Joined without separators: "199", "0", "0" and "0" make "199000".
    EXPECT_EQ(f.IPSpinEdit1->Text() + f.IPSpinEdit2->Text() + f.IPSpinEdit3->Text() + f.IPSpinEdit4->Text(), "199000");
    EXPECT_EQ(Host(), "199.0.0.0");
    EXPECT_EQ(f.SubnetBitsSpinEdit->Text(), "0");
    EXPECT_EQ(f.SubnetBitsSpinEdit->MinValue(), 0);
    EXPECT_EQ(f.SubnetBitsSpinEdit->MaxValue(), 6);
    EXPECT_EQ(f.SelectASubnetSpinEdit->Text(), "0");
    // With no subnets the range is inverted, minimum 1 above maximum 0, and the text "0" lies
    // below the minimum. SpinEditWritesClampAsDesigned builds on this state.
    EXPECT_EQ(f.SelectASubnetSpinEdit->MinValue(), 1);
    EXPECT_EQ(f.SelectASubnetSpinEdit->MaxValue(), 0);
    // Not filled until the user turns to the list.
    EXPECT_EQ(f.SubnetStringGrid->ColCount(), 5);
    EXPECT_EQ(f.SubnetStringGrid->Cells(0, 0), "");
}

// A phone's on-screen keyboard: the digits for every number, with "." for an octet, where it
// goes on to the next octet; the outputs, which take no typing, keep the whole keyboard.
TEST_F(SubnetTest, EachFieldAsksForTheKeyboardOfWhatItTakes) {
    using controls::TInputKind;
    auto& f = form();
    for (TSpinEdit* octet : {f.IPSpinEdit1, f.IPSpinEdit2, f.IPSpinEdit3, f.IPSpinEdit4, f.HostSpinEdit1,
                             f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4})
        EXPECT_EQ(octet->InputKind(), TInputKind::ikDecimal) << octet->Name();
    EXPECT_EQ(f.SubnetBitsSpinEdit->InputKind(), TInputKind::ikNumber);
    EXPECT_EQ(f.SelectASubnetSpinEdit->InputKind(), TInputKind::ikNumber);
    EXPECT_EQ(f.SubnetMaskEdit->InputKind(), TInputKind::ikText);
}

// A screen reader, and the page's narrow layout, go through the windows in their reading order:
// each caption with its fields, the octets in order with their dots; About before Exit as they
// are seen. The focus order stays the design's.
TEST_F(SubnetTest, TheWindowsAreReadCaptionByCaption) {
    for (const auto& window : app.Forms()) {
        SCOPED_TRACE(window->Name());
        reading::ExpectCaptionsBeforeWhatTheyDescribe(*window);
    }
    auto& f = form();
    const auto first = [](const controls::TWinControl& parent) { return parent.ReadingOrder().front()->Name(); };
    EXPECT_EQ(first(*f.Panel1), "AboutButton");
    EXPECT_EQ(first(*f.Panel2), "Label1");
    // Equal sizes guard against a control being dropped from the reading order or listed twice.
    EXPECT_EQ(f.Panel2->ReadingOrder().size(), f.Panel2->Controls().size());
    EXPECT_EQ(f.Panel1->Controls().front()->Name(), "ExitButton") << "the focus order";
}

TEST_F(SubnetTest, FormsAreCreatedInOrderWithTheMainWindowFirst) {
    // An ASSERT, since the indexing below would run past the end if fewer forms existed.
    ASSERT_EQ(app.Forms().size(), 3u);
    EXPECT_EQ(app.MainForm(), SubnetForm);
    EXPECT_EQ(app.Forms()[1].get(), AboutBox);
    EXPECT_EQ(app.Forms()[2].get(), GeneralSubroutines);
    EXPECT_EQ(app.Title(), "Subnet Calculator");
    EXPECT_TRUE(SubnetForm->Visible());
    EXPECT_FALSE(AboutBox->Visible());
    EXPECT_FALSE(GeneralSubroutines->Visible());
}

// The handlers Initialize raises, nested as the writes cause them.
TEST(SubnetStartup, InitializeRaisesTheDesignedCascade) {
    // A plain TEST: the fixture's SetUp would have run the cascade before any handler could be
    // wrapped.
    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
    StartUp(app);
    auto& f = *SubnetForm;
    std::vector<std::string> log;
    for (TSpinEdit* spin : {f.IPSpinEdit1, f.IPSpinEdit2, f.IPSpinEdit3, f.IPSpinEdit4, f.SubnetBitsSpinEdit,
                            f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4}) {
        // The capture copies the original handler into inner before the assignment replaces it, so
        // the wrapper still does the real work. Writes made by inner log between the two braces,
        // which is how nesting becomes visible.
        spin->OnChange = [&log, spin, inner = spin->OnChange](TObject& sender) {
            log.push_back(spin->Name() + " {");
            inner(sender);
            log.push_back("}");
        };
    }
    f.TabbedNotebook1->OnChange = [&log, &f, inner = f.TabbedNotebook1->OnChange](TObject& s, int tab, bool& allow) {
        // Logged before the original handler runs, while PageIndex still gives the page being
        // left. The allow flag is passed on by reference, so the original's decision still reaches
        // the notebook.
        log.push_back("page " + std::to_string(f.TabbedNotebook1->PageIndex()) + " to " + std::to_string(tab));
        inner(s, tab, allow);
    };
    app.Run();
    // Order and nesting both count. The first three network octets each change their host octet
    // before their own handler returns, while the fourth changes none. Near the end HostSpinEdit1
    // is raised again from within its own handler, once.
    const std::vector<std::string> expected = {
        "page 1 to 0",
        "IPSpinEdit1 {", "HostSpinEdit1 {", "}", "}",
        "IPSpinEdit2 {", "HostSpinEdit2 {", "}", "}",
        "IPSpinEdit3 {", "HostSpinEdit3 {", "}", "}",
        "IPSpinEdit4 {", "}",
        "SubnetBitsSpinEdit {", "}",
        "HostSpinEdit1 {", "HostSpinEdit1 {", "}", "}",
        "HostSpinEdit4 {", "}",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(f.SubnetStringGrid->Cells(0, 0), "") << "leaving page 1 at start-up computes nothing";
}

TEST_F(SubnetTest, SpinEditWritesClampAsDesigned) {
    auto& f = form();
    f.IPSpinEdit2->SetValue(300);
    EXPECT_EQ(f.IPSpinEdit2->Text(), "255");
    f.IPSpinEdit1->SetValue(0);
    EXPECT_EQ(f.IPSpinEdit1->Text(), "1");
    // The two writes below mean something only while the maximum (0) is under the minimum (1).
    // Just one bound is applied per write: 0 is below 1 and becomes 1, without then being cut to
    // 0; 1 passes the minimum, exceeds the maximum and becomes 0.
    ASSERT_EQ(f.SelectASubnetSpinEdit->MaxValue(), 0);
    f.SelectASubnetSpinEdit->SetValue(0);
    EXPECT_EQ(f.SelectASubnetSpinEdit->Text(), "1");
    f.SelectASubnetSpinEdit->SetValue(1);
    EXPECT_EQ(f.SelectASubnetSpinEdit->Text(), "0");
}

TEST_F(SubnetTest, ExitEndsTheProgram) {
    form().ExitButton->Click();
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(platform.terminated);
}

TEST_F(SubnetTest, AboutShowsTheModalBoxUntilOk) {
    std::string caption, product, version;
    bool okHasFocus = false;
    // Runs while the box is modal, so what can be seen only then is copied out and checked after
    // the click. A failed ASSERT here leaves the callback, not the test.
    platform.onModal = [&](controls::TForm& shown) {
        ASSERT_EQ(&shown, AboutBox);
        EXPECT_TRUE(AboutBox->Visible());
        caption = AboutBox->Caption();
        product = AboutBox->ProductName->Caption();
        version = AboutBox->Version->Caption();
        okHasFocus = AboutBox->ActiveControl() == AboutBox->OKButton;
        // Ends the modal run from inside, as a user's click would.
        AboutBox->OKButton->Click();
    };
    form().AboutButton->Click();
    EXPECT_EQ(platform.modalRuns, 1);
    EXPECT_EQ(caption, "About Subnet Calculator");
    EXPECT_EQ(product, "Subnet Calculator");
    EXPECT_EQ(version, "Version 1.0.5");
    EXPECT_TRUE(okHasFocus);
    EXPECT_FALSE(AboutBox->Visible());
    EXPECT_FALSE(app.Terminated()) << "closing the about box leaves the program running";
}

// Its OK button is the box's default and cancel button: Enter and Escape close it, from OK (where
// the focus is) as from the box, and Space presses the focused OK.
TEST_F(SubnetTest, EnterEscapeAndSpaceCloseTheAboutBox) {
    for (const char* key : {"Enter", "Escape", "Space"}) {
        // Starts as ignored, so a callback that never ran fails the krHandled check.
        controls::TKeyResult result = controls::TKeyResult::krIgnored;
        platform.onModal = [&](controls::TForm&) {
            EXPECT_TRUE(AboutBox->Visible());
            result = AboutBox->OKButton->KeyStroke(*controls::ParseKeyStroke(key), "");
        };
        form().AboutButton->Click();
        EXPECT_EQ(result, controls::TKeyResult::krHandled) << key;
        EXPECT_FALSE(AboutBox->Visible()) << key;
        EXPECT_FALSE(AboutBox->Modal()) << key;
        EXPECT_FALSE(app.Terminated()) << key;
    }
    // One platform serves all three passes, so the count adds up to one run per key, which also
    // shows that the box opens again after each way of closing it.
    EXPECT_EQ(platform.modalRuns, 3);
}

}  // namespace
