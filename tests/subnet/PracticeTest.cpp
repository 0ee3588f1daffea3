// Practice in the tabbed calculator, played through the model as a student would: a link or
// the bar's buttons start it, answers are typed into the asked fields, and Check, Show answer,
// Next and Stop do what the bar says.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SubnetFixture.h"
#include "subnet/Link.h"
#include "subnet/PracticeMode.h"

using namespace controls;
using practice::TSubnetField;

namespace {

// Everything a control shows or is, its children's after it: the window as a user and a screen
// reader meet it.
void Describe(const TControl& c, std::ostringstream& out) {
    out << c.Name() << " visible=" << c.Visible() << " enabled=" << c.Enabled() << " caption=" << c.Caption()
        << " hint=" << c.Hint() << " color=" << c.Color() << " bounds=" << c.Left() << "," << c.Top() << ","
        << c.Width() << "," << c.Height();
    if (const auto* edit = dynamic_cast<const TCustomEdit*>(&c))
        out << " text=" << edit->Text() << " editable=" << edit->Editable()
            << " keyboard=" << static_cast<int>(edit->InputKind());
    if (const auto* notebook = dynamic_cast<const TTabbedNotebook*>(&c)) out << " page=" << notebook->PageIndex();
    if (const auto* grid = dynamic_cast<const TStringGrid*>(&c)) {
        out << " rows=" << grid->RowCount() << " current=" << grid->Col() << "," << grid->Row()
            << " editing=" << grid->Editing() << " marks=" << grid->Marks().size();
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col) out << "|" << grid->Cells(col, row);
    }
    out << "\n";
    if (const auto* parent = dynamic_cast<const TWinControl*>(&c))
        for (const auto& child : parent->Controls()) Describe(*child, out);
}

std::string StateOf(const TForm& form) {
    std::ostringstream out;
    Describe(form, out);
    return out.str();
}

constexpr const char* kExercise = "practice&net=172.16.0.0&bits=4&host=172.16.5.9&subnet=3&ask=mask,counts";
// Subnet 2 of 192.168.1.0 with 2 bits lists 192.168.1.64 to .127: rows 1, 2, 63 and 64 are its
// subnet address, two hosts and its broadcast address.
constexpr const char* kRows = "practice&net=192.168.1.0&bits=2&host=192.168.1.77&subnet=2&ask=class&rows=1,2,63,64";

}  // namespace

class PracticeTest : public SubnetTest {
protected:
    TSubnetPractice& practice() { return *form().Practice; }
    TEdit& Edit(TSubnetField field) { return practice().EditOf(field); }

    void Open(const std::string& link) {
        app.Dispatch([&] { ApplyLink(form(), link); });
    }
    void Type(TSubnetField field, const std::string& text) {
        TEdit& edit = Edit(field);
        app.Dispatch([&] { edit.EditText(text, 0); });
    }
    void Press(TButton& button) {
        app.Dispatch([&] { button.Click(); });
    }
    void Focus(TWinControl& control) {
        app.Dispatch([&] { form().FocusControl(control, TFocusReason::frMouse); });
    }
    // A click on a button: the focus goes to it first, as on every window system.
    void Click(TButton& button) {
        Focus(button);
        Press(button);
    }
    // Types into a grid cell as the user does: a press on it, the keys, Enter.
    void TypeCell(int col, int row, const std::string& text) {
        TStringGrid& grid = *form().SubnetStringGrid;
        Focus(grid);
        app.Dispatch([&] { grid.CellPress(col, row); });
        app.Dispatch([&] { grid.KeyStroke(TKeyStroke{TKey::vkHome, {.Shift = true}}, ""); });
        for (const char c : text) app.Dispatch([&] { grid.KeyStroke(TKeyStroke{}, std::string(1, c)); });
        app.Dispatch([&] { grid.KeyStroke(TKeyStroke{TKey::vkReturn, {}}, ""); });
    }
    const std::string& Cell(int col, int row) { return form().SubnetStringGrid->Cells(col, row); }
    // Types a value over a spin edit and leaves it, as the user does.
    void TypeInput(TSpinEdit& spin, int value) {
        app.Dispatch([&] { spin.EditText(std::to_string(value), 1); });
        app.Dispatch([&] { spin.FocusLost(); });
    }
};

TEST_F(PracticeTest, ALinkSetsTheExerciseAndOpensOnlyTheAskedFields) {
    Open(kExercise);
    auto& f = form();
    ASSERT_TRUE(practice().Active());
    EXPECT_EQ(f.IPSpinEdit1->Text() + "." + f.IPSpinEdit2->Text(), "172.16");
    EXPECT_EQ(f.SubnetBitsSpinEdit->Value(), 4);
    EXPECT_EQ(Host(), "172.16.5.9");
    EXPECT_EQ(f.SelectASubnetSpinEdit->Value(), 3);
    EXPECT_EQ(f.TabbedNotebook1->PageIndex(), 0);
    for (TSubnetField field : {TSubnetField::Mask, TSubnetField::Subnets, TSubnetField::HostsPerSubnet,
                               TSubnetField::UsableSubnets, TSubnetField::UsableHosts}) {
        EXPECT_EQ(Edit(field).Text(), "") << Edit(field).Name();
        EXPECT_TRUE(Edit(field).Editable()) << Edit(field).Name();
    }
    // Not asked: the program's results, read-only as designed.
    EXPECT_EQ(f.NetworkClassEdit->Text(), "B");
    EXPECT_FALSE(f.NetworkClassEdit->Editable());
    EXPECT_EQ(f.SubnetMaskInBinaryEdit->Text(), "11111111 11111111 11110000 00000000");
    EXPECT_EQ(practice().Result(TSubnetField::Mask), "255.255.240.000");
    // The bar: Practice gives way to the practice controls.
    EXPECT_FALSE(f.PracticeButton->Visible());
    for (TControl* c : {static_cast<TControl*>(f.CheckButton), static_cast<TControl*>(f.ShowAnswerButton),
                        static_cast<TControl*>(f.NextButton), static_cast<TControl*>(f.StopButton),
                        static_cast<TControl*>(f.ScoreLabel)})
        EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_EQ(f.ScoreLabel->Caption(), "Score: 0/0");
}

TEST_F(PracticeTest, ABadPracticeLinkOpensNothingAndChangesNothing) {
    const std::string before = StateOf(form());
    for (const char* link : {"practice&net=172.16.0.0&bits=4&host=10.0.0.1", "practice&net=172.16.1.0&host=172.16.1.1",
                             "practice&net=240.0.0.0&host=240.0.0.1", "practice&seed=x"}) {
        Open(link);
        EXPECT_FALSE(practice().Active()) << link;
        EXPECT_EQ(StateOf(form()), before) << link;
    }
}

TEST_F(PracticeTest, CheckMarksEachAnswerByColourAndTextAndSaysTheResultOnce) {
    Open(kExercise);
    struct Case {
        TSubnetField field;
        const char* answer;
        const char* mark;
    };
    const Case cases[] = {
        {TSubnetField::Mask, "255.255.240.0", "right"},  // without the shown leading zeros
        {TSubnetField::Subnets, "16", "right"},
        {TSubnetField::HostsPerSubnet, "4094", "right"},  // the shown "4,094" without its separator
        {TSubnetField::UsableSubnets, "16", "wrong: not what these inputs give"},
        {TSubnetField::UsableHosts, "", "wrong: no answer"},
    };
    for (const Case& c : cases) Type(c.field, c.answer);
    platform.announced.clear();
    Press(*form().CheckButton);
    for (const Case& c : cases) {
        EXPECT_EQ(Edit(c.field).Hint(), c.mark) << c.answer;
        EXPECT_EQ(Edit(c.field).Text(), c.answer) << "a check keeps the answer";
    }
    // One colour for right, another for wrong, neither the colour of an unchecked field.
    EXPECT_NE(Edit(TSubnetField::Mask).Color(), Edit(TSubnetField::UsableHosts).Color());
    EXPECT_NE(Edit(TSubnetField::Mask).Color(), clWindow);
    EXPECT_NE(Edit(TSubnetField::UsableHosts).Color(), clWindow);
    EXPECT_EQ(Edit(TSubnetField::Mask).Color(), Edit(TSubnetField::Subnets).Color());
    EXPECT_EQ(Edit(TSubnetField::UsableSubnets).Color(), Edit(TSubnetField::UsableHosts).Color());
    EXPECT_EQ(platform.announced, std::vector<std::string>{"3 of 5 right"});
    EXPECT_EQ(form().ScoreLabel->Caption(), "Score: 3/5");

    // The session's score adds up over checks.
    Type(TSubnetField::UsableSubnets, "14");
    Type(TSubnetField::UsableHosts, "57.316");
    Press(*form().CheckButton);
    EXPECT_EQ(Edit(TSubnetField::UsableHosts).Hint(), "right");
    EXPECT_EQ(platform.announced.back(), "5 of 5 right");
    EXPECT_EQ(form().ScoreLabel->Caption(), "Score: 8/10");
}

// A click on Show answer, or Tab to it and Enter, takes the focus from the field the student
// meant: the field that last had the focus is filled, then every one.
TEST_F(PracticeTest, ShowAnswerFillsTheLastFocusedAskedFieldThenEveryOne) {
    Open(kExercise);
    Type(TSubnetField::Subnets, "3");
    Press(*form().CheckButton);
    Focus(Edit(TSubnetField::Subnets));
    Focus(*form().IPSpinEdit3);  // an input, not asked: the asked field is still the last
    Click(*form().ShowAnswerButton);
    EXPECT_EQ(Edit(TSubnetField::Subnets).Text(), "16");
    EXPECT_EQ(Edit(TSubnetField::Subnets).Hint(), "") << "a shown answer is not marked";
    EXPECT_EQ(Edit(TSubnetField::Mask).Text(), "") << "only the last focused field";

    // That one shows its answer now: the next press fills every asked field.
    Click(*form().ShowAnswerButton);
    EXPECT_EQ(Edit(TSubnetField::Mask).Text(), "255.255.240.000");
    EXPECT_EQ(Edit(TSubnetField::UsableSubnets).Text(), "14");
    EXPECT_EQ(Edit(TSubnetField::UsableHosts).Text(), "57,316");
    EXPECT_EQ(form().ScoreLabel->Caption(), "Score: 0/5") << "showing scores nothing";

    // By the keyboard: Tab from the field to the button and Enter.
    Type(TSubnetField::Mask, "x");
    Type(TSubnetField::UsableHosts, "y");
    Focus(Edit(TSubnetField::UsableHosts));
    app.Dispatch([&] { form().FocusControl(*form().ShowAnswerButton, TFocusReason::frTab); });
    app.Dispatch([&] { form().ShowAnswerButton->KeyStroke(TKeyStroke{TKey::vkReturn, {}}, ""); });
    EXPECT_EQ(Edit(TSubnetField::UsableHosts).Text(), "57,316");
    EXPECT_EQ(Edit(TSubnetField::Mask).Text(), "x");

    // A new exercise: no asked field has had the focus, so a click fills them all.
    Press(*form().NextButton);
    Click(*form().ShowAnswerButton);
    for (TSubnetField field : practice().Exercise().asked)
        EXPECT_EQ(Edit(field).Text(), practice().Result(field)) << Edit(field).Name();
}

// A phone's keyboard for each answer: digits for counts, digits and "." for addresses and binary,
// letters for the class and a row's role; back to the designed field's at Stop.
TEST_F(PracticeTest, EachAnswerOffersTheKeyboardItIsTypedWith) {
    Open("practice&net=172.16.0.0&bits=4&host=172.16.5.9&subnet=1&ask=all&rows=1");
    const std::pair<TSubnetField, TInputKind> fields[] = {
        {TSubnetField::Class, TInputKind::ikText},         {TSubnetField::Subnets, TInputKind::ikNumber},
        {TSubnetField::UsableHosts, TInputKind::ikNumber}, {TSubnetField::Mask, TInputKind::ikDecimal},
        {TSubnetField::MaskBinary, TInputKind::ikDecimal}, {TSubnetField::HostPortionBinary, TInputKind::ikDecimal},
    };
    for (const auto& [field, kind] : fields) EXPECT_EQ(Edit(field).InputKind(), kind) << Edit(field).Name();
    TStringGrid& grid = *form().SubnetStringGrid;
    for (const auto& [col, kind] : {std::pair{1, TInputKind::ikDecimal}, std::pair{3, TInputKind::ikText}}) {
        Focus(grid);
        app.Dispatch([&] { grid.CellPress(col, 1); });
        ASSERT_TRUE(grid.Editing()) << col;
        EXPECT_EQ(grid.Editor().InputKind(), kind) << "column " << col;
    }
    Press(*form().StopButton);
    for (const auto& [field, kind] : fields) EXPECT_EQ(Edit(field).InputKind(), TInputKind::ikText);
}

TEST_F(PracticeTest, AskedRowsAreTypedInTheGridCheckedShownAndGivenBack) {
    Open(kRows);
    const TStringGrid& grid = *form().SubnetStringGrid;
    ASSERT_EQ(grid.RowCount(), 65);
    for (const int row : {1, 2, 63, 64})
        for (const int col : {1, 3}) {
            EXPECT_EQ(Cell(col, row), "") << col << "," << row;
            EXPECT_TRUE(grid.CellEditable(col, row));
        }
    EXPECT_EQ(Cell(1, 3), "192.168.001.066") << "a row not asked is the program's";
    EXPECT_FALSE(grid.CellEditable(2, 1)) << "the binary address is not asked";
    app.Dispatch([&] { form().TabbedNotebook1->SetPageIndex(1); });
    EXPECT_EQ(Cell(1, 1), "") << "listing the subnet anew keeps the student's cells";

    struct Case {
        int col, row;
        const char* answer;
        const char* mark;
    };
    const Case cases[] = {
        {1, 1, "192.168.1.64", "right"},
        {3, 1, "subnet address", "right"},
        {1, 2, "192.168.1.99", "wrong: not what these inputs give"},
        {3, 2, "Host", "right"},
        {1, 64, "192.168.1.127", "right"},
        {3, 64, "Host", "wrong: not what these inputs give"},
    };
    for (const Case& c : cases) TypeCell(c.col, c.row, c.answer);
    platform.announced.clear();
    Click(*form().CheckButton);
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(c.col, c.row), c.answer);
        EXPECT_EQ(grid.CellHint(c.col, c.row), c.mark) << c.col << "," << c.row;
    }
    EXPECT_EQ(grid.CellHint(1, 63), "wrong: no answer");
    EXPECT_NE(grid.CellColor(1, 1), grid.CellColor(1, 2));
    EXPECT_EQ(grid.CellColor(1, 2), form().NetworkClassEdit->Color()) << "marked as the main page's fields";
    EXPECT_EQ(platform.announced, std::vector<std::string>{"4 of 9 right"});

    // Another subnet listed: the answers stay, judged against the new list.
    TypeInput(*form().SelectASubnetSpinEdit, 3);
    EXPECT_EQ(Cell(1, 1), "192.168.1.64");
    EXPECT_EQ(Cell(1, 3), "192.168.001.130");
    EXPECT_EQ(practice().Expected({TSubnetField::RowAddress, 1}), "192.168.001.128");
    Click(*form().CheckButton);
    EXPECT_EQ(grid.CellHint(1, 1), "wrong: not what these inputs give");

    // Show answer after a press on a cell fills that cell; the button's click took the focus.
    TypeCell(3, 63, "host");
    Click(*form().ShowAnswerButton);
    EXPECT_EQ(Cell(3, 63), "Host");
    EXPECT_EQ(Cell(1, 63), "");
    Click(*form().ShowAnswerButton);
    EXPECT_EQ(Cell(1, 63), "192.168.001.190");
    EXPECT_EQ(Cell(3, 64), "Broadcast Address");
    EXPECT_EQ(grid.CellHint(1, 1), "");

    // No subnet bits list none: no row has an answer, and the cells stay the student's.
    TypeCell(1, 2, "10.0.0.1");
    app.Dispatch([&] { form().TabbedNotebook1->SetPageIndex(0); });
    TypeInput(*form().SubnetBitsSpinEdit, 0);
    app.Dispatch([&] { form().TabbedNotebook1->SetPageIndex(1); });
    ASSERT_NE(form().SubnetDetailsTopLabel->Caption(), kDetailsCaption);
    EXPECT_EQ(Cell(1, 2), "10.0.0.1");
    EXPECT_EQ(practice().Expected({TSubnetField::RowAddress, 2}), "");
}

TEST_F(PracticeTest, AnswersAreJudgedAgainstTheInputsAsTheyAreAndSurviveTheirChange) {
    Open(kExercise);
    Type(TSubnetField::Mask, "255.255.240.0");
    TypeInput(*form().SubnetBitsSpinEdit, 5);
    // The program recomputes what is not asked; the student's answer stays where it was typed.
    EXPECT_EQ(form().SubnetMaskInBinaryEdit->Text(), "11111111 11111111 11111000 00000000");
    EXPECT_EQ(Edit(TSubnetField::Mask).Text(), "255.255.240.0");
    EXPECT_EQ(Edit(TSubnetField::Subnets).Text(), "");
    EXPECT_EQ(practice().Result(TSubnetField::Mask), "255.255.248.000");
    Press(*form().CheckButton);
    EXPECT_EQ(Edit(TSubnetField::Mask).Hint(), "wrong: not what these inputs give");

    // A host octet changed reads the mask, which it finds as the program computed it.
    Type(TSubnetField::Mask, "255.255.248.0");
    TypeInput(*form().HostSpinEdit4, 200);
    EXPECT_EQ(form().HostHostPortionInBinaryEdit->Text(), "-------- -------- -----101 11001000");
    Press(*form().CheckButton);
    EXPECT_EQ(Edit(TSubnetField::Mask).Hint(), "right");

    // Turning to the details page lists the subnet with the program's counts.
    app.Dispatch([&] { form().TabbedNotebook1->SetPageIndex(1); });
    EXPECT_EQ(form().SubnetDetailsTopLabel->Caption(), kDetailsCaption);
    EXPECT_EQ(form().SubnetStringGrid->RowCount(), 257);
    EXPECT_EQ(Edit(TSubnetField::HostsPerSubnet).Text(), "");
}

TEST_F(PracticeTest, NextSetsANewExerciseOfTheSeriesAndKeepsTheScore) {
    Open("practice&seed=7&level=bc-medium");
    ASSERT_TRUE(practice().Active());
    const std::string first = LinkOf(form());
    Press(*form().CheckButton);
    const std::string score = form().ScoreLabel->Caption();
    Press(*form().NextButton);
    const std::string second = LinkOf(form());
    EXPECT_NE(second, first);
    EXPECT_EQ(form().ScoreLabel->Caption(), score);
    for (TSubnetField field : practice().Exercise().asked) EXPECT_EQ(Edit(field).Text(), "");
    const char letter = practice::ClassOf(practice().Exercise());
    EXPECT_TRUE(letter == 'B' || letter == 'C');

    // The same seed gives the same series.
    Press(*form().StopButton);
    Open("practice&seed=7&level=bc-medium");
    EXPECT_EQ(LinkOf(form()), first);
    Press(*form().NextButton);
    EXPECT_EQ(LinkOf(form()), second);
}

// Where no seed is given the platform's fresh one makes the series: another each session, the
// same for the same seed, at the level the link names or the easiest.
TEST_F(PracticeTest, StartsWithoutASeedTakeThePlatformsFreshSeed) {
    // The exercise and the one Next draws after it, practice stopped again.
    const auto Series = [&](std::uint64_t seed, const std::function<void()>& start) {
        platform.freshSeed = seed;
        start();
        EXPECT_TRUE(practice().Active());
        std::vector<std::string> links{LinkOf(form())};
        Press(*form().NextButton);
        links.push_back(LinkOf(form()));
        Press(*form().StopButton);
        return links;
    };
    const auto button = [&] { Press(*form().PracticeButton); };
    const auto bare = [&] { Open("practice"); };
    const auto levelled = [&] { Open("#practice&level=bc-medium"); };
    const auto exercise = [&] { Open(kExercise); };

    EXPECT_NE(Series(11, button), Series(12, button));
    EXPECT_EQ(Series(11, button), Series(11, button));
    // The button and a bare link are the seed's series of the easiest level, as its link says.
    EXPECT_EQ(Series(11, button), Series(11, bare));
    EXPECT_EQ(Series(11, bare), Series(0, [&] { Open("practice&seed=11&level=c-small"); }));
    EXPECT_EQ(Series(11, levelled), Series(0, [&] { Open("practice&seed=11&level=bc-medium"); }));
    EXPECT_NE(Series(11, levelled), Series(12, levelled));
    // After a shared exercise, Next too is fresh.
    EXPECT_NE(Series(11, exercise)[1], Series(12, exercise)[1]);
    EXPECT_EQ(Series(11, exercise), Series(11, exercise));
    // A seed the link gives is the series', whatever the platform's.
    const auto seeded = [&] { Open("practice&seed=7&level=abc-large"); };
    EXPECT_EQ(Series(11, seeded), Series(12, seeded));
}

TEST_F(PracticeTest, StopRestoresTheDesignedWindowExactly) {
    // With the entry shown, which practice hides and Stop shows again.
    form().PracticeButton->SetVisible(true);
    const std::string fresh = StateOf(form());
    Press(*form().PracticeButton);
    ASSERT_TRUE(practice().Active());
    EXPECT_FALSE(form().PracticeButton->Visible());
    EXPECT_NE(StateOf(form()), fresh);
    for (TSubnetField field : practice().Exercise().asked) Type(field, "1");
    Press(*form().CheckButton);
    Press(*form().NextButton);
    Type(practice().Exercise().asked.front(), "junk");
    Press(*form().StopButton);
    EXPECT_FALSE(practice().Active());
    EXPECT_EQ(StateOf(form()), fresh);

    // From a window that lists a subnet, back to that window.
    Open("net=10.0.0.0&bits=3&host=10.33.0.1&subnet=2&page=details");
    const std::string listed = StateOf(form());
    Open(kRows);
    TypeCell(1, 2, "192.168.1.65");
    Click(*form().CheckButton);
    Open(kExercise);
    TypeInput(*form().SubnetBitsSpinEdit, 9);
    // A second practice link while practising: Stop still goes back to before the first.
    Open("practice&seed=3&level=abc-large");
    ASSERT_TRUE(practice().Active());
    Press(*form().StopButton);
    EXPECT_EQ(StateOf(form()), listed);
}

// A link may start practice while the subnet choice is half typed; Stop gives the choice back
// as the number it held, as leaving the field would have shown it, not the half-typed text.
TEST_F(PracticeTest, StopGivesAHalfTypedSubnetChoiceBackAsItsNumber) {
    Open("net=10.0.0.0&bits=3&host=10.33.0.1&subnet=2&page=details");
    TSpinEdit& choice = *form().SelectASubnetSpinEdit;
    Focus(choice);
    app.Dispatch([&] { choice.EditText("%", 1); });
    const int held = choice.Value();
    ASSERT_EQ(choice.Text(), "%");
    Open(kExercise);
    Click(*form().StopButton);
    EXPECT_EQ(choice.Text(), std::to_string(held));
    EXPECT_EQ(choice.Value(), held);
}

TEST_F(PracticeTest, TheLinkIsTheExercisesAndNeverTheAnswers) {
    Open("#practice&net=192.168.1.0&bits=2&host=192.168.1.77&subnet=2&ask=class,mask");
    const std::string link = LinkOf(form());
    EXPECT_EQ(link.rfind("practice&", 0), 0U) << link;
    Type(TSubnetField::Mask, "255.255.255.192");
    TypeInput(*form().HostSpinEdit4, 9);
    EXPECT_EQ(LinkOf(form()), link);
    EXPECT_EQ(link.find("255.255.255.192"), std::string::npos);

    // The link opens the same exercise again.
    const practice::TSubnetExercise exercise = practice().Exercise();
    Press(*form().StopButton);
    EXPECT_EQ(LinkOf(form()).rfind("net=", 0), 0U) << "the program's own link again";
    Open(link);
    EXPECT_EQ(practice().Exercise(), exercise);
    EXPECT_EQ(Host(), "192.168.1.77");
}
