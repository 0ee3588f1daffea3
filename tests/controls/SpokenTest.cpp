// What the model tells a screen reader beyond names and values: why a change to a field that
// follows another did not hold, once; and that an empty range has nothing to choose.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Edit.h"
#include "controls/HeadlessPlatform.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/Spoken.h"

using controls::HeadlessPlatform;
using controls::TApplication;
using controls::TFocusReason;
using controls::TForm;
using controls::TKey;
using controls::TKeyStroke;
using controls::TObject;
using controls::TSpinEdit;

namespace {

// A source and a copy under one caption; the copy follows the source while `follows` is set,
// and its handler writes the source's value back into it, as a program that copies one field
// into another does. A third field is the copy's neighbour in the Tab order.
struct Window : TForm {
    controls::TLabel& caption = Add<controls::TLabel>("Caption");
    TSpinEdit& source = Add<TSpinEdit>("Source");
    TSpinEdit& copy = Add<TSpinEdit>("Copy");
    TSpinEdit& other = Add<TSpinEdit>("Other");
    bool follows = true;

    explicit Window(TApplication& app) : TForm("Window", app) {
        caption.SetCaption("Address ");
        caption.Describe(source, "octet 1");
        caption.Describe(copy, "octet 2");
        other.SetAccessibleName("Other");
        for (TSpinEdit* spin : {&source, &copy, &other}) spin->SetMaxValue(255);
        source.SetText("7");
        copy.SetText("7");
        copy.OnChange = [this](TObject&) {
            if (follows) copy.SetValue(source.Value());
        };
        copy.SetFollows([this]() -> const controls::TControl* { return follows ? &source : nullptr; });
    }
};

struct Spoken : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Window* window = nullptr;

    void SetUp() override {
        app.CreateForm(window);
        window->Show();
    }
    void Key(TKey key, const std::string& typed = {}) { window->copy.KeyStroke(TKeyStroke{key, {}}, typed); }
    void Type(const std::string& typed) { Key(TKey::vkOther, typed); }
};

const std::string kWhy = "Address, octet 2 follows Address, octet 1";

TEST_F(Spoken, AChangeToAFollowingFieldThatDoesNotHoldIsExplainedOnceUntilTheFocusComesAgain) {
    window->FocusControl(window->copy, TFocusReason::frTab);
    Type("5");
    EXPECT_EQ(window->copy.Text(), "7");
    EXPECT_EQ(platform.announced, std::vector<std::string>{kWhy});

    // Every other way of changing it: a step, a deletion, a paste, an assistive technology's text.
    Key(TKey::vkUp);
    Key(TKey::vkBack);
    window->copy.Paste("9");
    window->copy.EditText("12", 2);
    EXPECT_EQ(window->copy.Text(), "7");
    EXPECT_EQ(platform.announced.size(), 1u) << "once, not at every key";

    window->FocusControl(window->other, TFocusReason::frTab);
    window->FocusControl(window->copy, TFocusReason::frOther);
    Key(TKey::vkDown);
    EXPECT_EQ(platform.announced, (std::vector<std::string>{kWhy, kWhy})) << "again once the focus came back";
}

TEST_F(Spoken, NothingIsExplainedForAChangeThatHoldsAFieldOfItsOwnOrAFieldWithoutTheFocus) {
    window->copy.EditText("5", 1);  // typed in by a link, not by a key in the focused field
    EXPECT_EQ(window->copy.Text(), "7");

    window->FocusControl(window->copy, TFocusReason::frTab);
    window->follows = false;
    Type("5");  // over the selection: it holds
    EXPECT_EQ(window->copy.Text(), "5");
    window->copy.SetMaxValue(5);
    Key(TKey::vkUp);  // at its maximum a step changes nothing, and no other control is why
    EXPECT_EQ(window->copy.Text(), "5");

    window->FocusControl(window->other, TFocusReason::frTab);
    window->other.Step(1);
    EXPECT_TRUE(platform.announced.empty());
}

// The explanation names the field and the one it follows as they are named now; another
// reason is told even while the focus stays.
TEST_F(Spoken, TheExplanationFollowsTheNamesAndANewOneIsToldAtOnce) {
    window->FocusControl(window->copy, TFocusReason::frTab);
    Type("1");
    window->caption.SetCaption("Host");
    Type("1");
    EXPECT_EQ(platform.announced, (std::vector<std::string>{kWhy, "Host, octet 2 follows Host, octet 1"}));
}

TEST(SpokenRange, AnEmptyRangeIsTheValueAloneAndSaysThereIsNothingToChoose) {
    const struct {
        int min, max;
        const char* text;
        controls::TSpokenRange spoken;
    } cases[] = {
        {1, 0, "0", {0, 0, "nothing to choose"}},  // a choice of subnet before there are subnets
        {1, 0, "5", {5, 5, "nothing to choose"}},  // a number typed there, not yet clamped
        {1, 0, "x", {1, 1, "nothing to choose"}},  // no number reads as MinValue
        {1, 1, "0", {1, 1, ""}},
        {0, 6, "9", {0, 6, ""}},
        {-5, -6, "-5", {-5, -5, "nothing to choose"}},
    };
    for (const auto& c : cases) {
        TSpinEdit spin("Spin");
        spin.SetMinValue(c.min);
        spin.SetMaxValue(c.max);
        spin.SetText(c.text);
        EXPECT_EQ(controls::SpokenRange(spin), c.spoken) << c.min << ".." << c.max << " " << c.text;
    }
}

// A result read with a caption as its value, or the name of the figure, would be heard wrongly;
// the blanks the design pads captions and names with are not read.
TEST(SpokenResult, IsTheFieldsTextOrElseTheCaptionAfterTheNameIfAny) {
    const struct {
        const char* name;
        const char* shown;
        controls::TSpokenResult spoken;
    } cases[] = {
        {"Network Class", "B", {"B", "Network Class: B"}},
        {"Subnet Mask ", " 255.255.0.0 ", {"255.255.0.0", "Subnet Mask: 255.255.0.0"}},
        {"", "14", {"14", "14"}},
        {"  ", "", {"", ""}},
        {"Hosts", "", {"", "Hosts: "}},
    };
    for (const auto& c : cases) {
        controls::TLabel label("Label");
        label.SetAccessibleName(c.name);
        label.SetCaption(c.shown);
        EXPECT_EQ(controls::SpokenResult(label), c.spoken) << "label " << c.name;
        // A field reads its text, not the caption every control has.
        controls::TEdit edit("Edit");
        edit.SetAccessibleName(c.name);
        edit.SetCaption("not read");
        edit.SetText(c.shown);
        EXPECT_EQ(controls::SpokenResult(edit), c.spoken) << "edit " << c.name;
    }
    TSpinEdit spin("Spin");
    spin.SetAccessibleName("Subnet");
    spin.SetMaxValue(9);
    spin.SetText("3");
    EXPECT_EQ(controls::SpokenResult(spin).line, "Subnet: 3");
}

// A name that only repeats the caption is not given again, so that a reader hears the caption
// once; a name of its own, or a caption that names nothing, leaves the name to be heard.
TEST(OwnName, IsTheAccessibleNameUnlessItIsTheCaption) {
    const struct {
        const char* caption;
        const char* name;
        const char* own;
    } cases[] = {
        {"OK", "", ""},
        {"&Exit", "&Exit", ""},
        {"X", "Close the window", "Close the window"},
        {"", "Classes", "Classes"},
    };
    for (const auto& c : cases) {
        controls::TLabel label("Label");
        label.SetCaption(c.caption);
        label.SetAccessibleName(c.name);
        EXPECT_EQ(controls::OwnName(label), c.own) << c.caption << " / " << c.name;
    }
}

// What a window reads out once a change has settled, and in which order: its reading order into
// each container, not the order the controls were added in; a hidden result, or one in a hidden
// container, is not read; a named group is one line where its first member stands, an unnamed
// one line by line, each group numbered as it is first met.
TEST(ResultLines, FollowTheReadingOrderWithANamedGroupAsOneLine) {
    using controls::TLabel;
    using controls::TResultLine;
    const controls::TResultGroup mask{"Mask", "."}, counts{"", ""};
    controls::TPanel window("Window");
    auto& inner = window.Add<controls::TPanel>("Inner");
    auto& hidden = window.Add<controls::TPanel>("Hidden");
    const auto result = [](controls::TWinControl& parent, const char* name, const char* text,
                           const controls::TResultGroup* group = nullptr) -> TLabel& {
        auto& label = parent.Add<TLabel>(name);
        label.SetAccessibleName(name);
        label.SetCaption(text);
        label.SetMainResult(true);
        label.SetResultGroup(group);
        return label;
    };
    TLabel& byte2 = result(inner, "Byte2", "0", &mask);
    TLabel& byte1 = result(inner, "Byte1", "255", &mask);
    result(window, "Hosts", "254", &counts);
    TLabel& networkClass = result(window, "Class", "C");
    result(window, "Gone", "x").SetVisible(false);
    result(hidden, "Inside", "y");
    hidden.SetVisible(false);
    window.Add<TLabel>("NotAResult").SetCaption("z");
    result(window, "Subnets", "4", &counts);
    inner.SetReadingOrder({&byte1, &byte2});
    window.SetReadingOrder({&networkClass, &inner});

    const std::vector<TResultLine> expected = {
        {"Class", "Class: C", 0},
        {"Mask", "Mask: 255.0", 1},
        {"Hosts", "Hosts: 254", 2},
        {"Subnets", "Subnets: 4", 2},
    };
    EXPECT_EQ(controls::ResultLines(window), expected);
}

}  // namespace

