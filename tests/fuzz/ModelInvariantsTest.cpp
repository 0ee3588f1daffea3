// The model's invariants see what is wrong: text that breaks the rules of UTF-8 or of one line,
// a focus that no user could have put there, a field left showing what the program does not read.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ModelInvariants.h"
#include "controls/HeadlessPlatform.h"
#include "controls/Label.h"
#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

namespace {

TEST(ModelInvariants, ReadTextByTheRulesOfUtf8) {
    const struct {
        std::string text;
        bool valid, lineBreak, control;
        int codePoints;
    } cases[] = {
        {"", true, false, false, 0},
        {"199", true, false, false, 3},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true, false, false, 3},  // é € and an emoji
        {"\xE2\x80\x8F", true, false, false, 1},                          // a right-to-left mark
        {"\xC0\xAF", false, false, false, 1},                             // "/" overlong
        {"\xE0\x80\x8A", false, true, true, 1},                           // a line feed overlong
        {"\xED\xA0\x80", false, false, false, 1},                         // a surrogate
        {"\xF4\x90\x80\x80", false, false, false, 1},                     // past U+10FFFF
        {"1\xF0\x9F", false, false, false, 3},                            // cut short: one a byte
        {"\x80", false, false, false, 1},                                 // a stray continuation
        {"1\r\n", true, true, true, 3},
        {"\xE2\x80\xA8", true, true, false, 1},  // the line separator
        {"\xC2\x85", true, true, true, 1},       // NEL
        {"\t\x7F", true, false, true, 2},
        {"\xC2\x9B", true, false, true, 1},  // a C1 control
    };
    for (const auto& c : cases) {
        const fuzz::TextScan scan = fuzz::ScanText(c.text);
        EXPECT_EQ(scan.valid, c.valid) << testing::PrintToString(c.text);
        EXPECT_EQ(scan.lineBreak, c.lineBreak) << testing::PrintToString(c.text);
        EXPECT_EQ(scan.control, c.control) << testing::PrintToString(c.text);
        EXPECT_EQ(scan.codePoints, c.codePoints) << testing::PrintToString(c.text);
    }
}

struct Started {
    Started() {
        StartUp(app);
        app.Run();
    }
    std::vector<std::string> Violations() {
        fuzz::Checker check;
        fuzz::ModelMemory memory;
        fuzz::CheckModel(fuzz::ModelTargets(app), memory, check);
        return check.violations;
    }
    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};

// A line break or a broken sequence can no longer be put into a field at all: the model's door
// drops them on every path (WholeCharactersTest), and ScanText's table above shows the check
// would see them.
TEST(ModelInvariants, SeeEveryFaultPutIntoASoundProgram) {
    ASSERT_EQ(Started().Violations(), std::vector<std::string>{});
    const struct {
        const char* fault;
        std::function<void(TSubnetForm&)> put;
    } faults[] = {
        {"the focus on a disabled control",
         [](TSubnetForm& f) {
             f.IPSpinEdit2->SetEnabled(false);
             f.SetActiveControl(f.IPSpinEdit2);
         }},
        {"the focus on a control of the page not shown",
         [](TSubnetForm& f) { f.FocusControl(*f.SelectASubnetSpinEdit, controls::TFocusReason::frMouse); }},
        {"the focus on another window's control",
         [](TSubnetForm& f) { f.SetActiveControl(AboutBox->OKButton); }},
        {"a field without the focus showing no number", [](TSubnetForm& f) { f.HostSpinEdit4->EditText("1x", 2); }},
        {"the focus on a field whose spoken name is broken UTF-8",
         [](TSubnetForm& f) {
             const_cast<controls::TLabel*>(f.IPSpinEdit1->DescribedBy())->SetCaption("Network \xC0\xAF");
             f.FocusControl(*f.IPSpinEdit1, controls::TFocusReason::frMouse);
         }},
    };
    for (const auto& fault : faults) {
        Started started;
        fault.put(*SubnetForm);
        EXPECT_NE(started.Violations(), std::vector<std::string>{}) << fault.fault;
    }
}

TEST(ModelInvariants, SeeAnAnnouncementThatSaysNothingOrIsBrokenAndTakeEachOnce) {
    const struct {
        std::vector<std::string> announced;
        bool sound;
    } cases[] = {
        {{}, true},
        {{"Host IP Address to process, octet 1 follows Network IP in Decimal, octet 1"}, true},
        {{"fine", ""}, false},
        {{"\xED\xA0\x80"}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> announced = c.announced;
        fuzz::Checker check;
        fuzz::CheckAnnounced(announced, check);
        EXPECT_EQ(check.violations.empty(), c.sound) << testing::PrintToString(c.announced);
        EXPECT_TRUE(announced.empty());
    }
}

// The model's own answers pass; answers off by a pixel or of the wrong kind are seen.
TEST(ModelInvariants, SeeAViewportFitThatBreaksTheMarginOrShiftsTheWrongWay) {
    using Fit = controls::TForm::TViewportFit;
    const controls::TRect window{100, 50, 400, 300};
    const struct {
        bool designed;
        int width, height;
        std::optional<Fit> fit;  // none: the model's own
        bool sound;
    } cases[] = {
        {true, 1024, 768, {}, true},
        {true, 450, 340, {}, true},
        {false, 450, 340, {}, true},
        {true, 416, 316, {}, true},  // exactly the margin round it
        {true, 415, 316, {}, true},  // a pixel short
        {true, 1024, 768, Fit{true, -1, 0}, false},   // shifted though in view
        {true, 450, 340, Fit{true, -57, -18}, false},  // a pixel short of the margin
        {true, 450, 340, Fit{true, -59, -18}, false},  // a pixel further than it takes
        {true, 450, 340, Fit{true, 0, 0}, false},     // left past the viewport's margin
        {false, 450, 340, Fit{true, -42, -2}, false},
        {true, 415, 316, Fit{true, 0, 0}, false},
        {true, 1024, 768, Fit{false, 0, 0}, false},
    };
    for (const auto& c : cases) {
        const Fit fit = c.fit.value_or(controls::TForm::FitInViewport(window, c.designed, c.width, c.height));
        std::optional<fuzz::ModelSession::Viewport> viewport{{window, c.designed, c.width, c.height, fit}};
        fuzz::Checker check;
        fuzz::CheckViewport(viewport, check);
        EXPECT_EQ(check.violations.empty(), c.sound) << c.width << "x" << c.height << " designed " << c.designed;
        EXPECT_FALSE(viewport.has_value());
    }
}

}  // namespace
