// Typing, pasting and stepping in a real spin edit widget reach the model, and the widget shows
// what the model's handlers make of it.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

#include "TestBed.h"
#include "controls/Repeat.h"
#include "controls/qt/QtMenu.h"

namespace testbed {
namespace {

using SpinEditWidget = TestBed;
using Texts = std::vector<std::string>;

// Reads the line edit inside the spin box, the text on screen, so that it can be compared with the
// model's own Text(). A spin box without a line edit child would crash here.
std::string Shown(QAbstractSpinBox& spin) { return spin.findChild<QLineEdit*>()->text().toStdString(); }

// A held spin button repeats on the model's times, as the page's does, not on the style's.
TEST_F(SpinEditWidget, AHeldButtonRepeatsOnTheModelsTimes) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    EXPECT_EQ(spin.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, &spin), controls::kRepeatDelayMs);
    EXPECT_EQ(spin.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, &spin), controls::kRepeatIntervalMs);
    const auto* proxy = qobject_cast<const QProxyStyle*>(spin.style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), QApplication::style()->name()) << "the look stays the application's";
}

// The spin boxes' repeat and the menus' Space are each a style of their own, shared: a menu made
// after a spin box takes the menus' (and a spin box after a menu the spin boxes'), not the other.
TEST_F(SpinEditWidget, SpinBoxesAndMenusEachKeepTheirOwnStyle) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    TMainMenu menu("Menu");
    menu.Items().Add("File1", "File").Add("Exit1", "Exit");
    QWidget parent;
    QMenuBar* bar = qt::BuildMenuBar(menu, application, &parent);
    auto* popup = bar->actions().front()->menu();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->style(), spin.style());
    EXPECT_EQ(popup->style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem, nullptr, popup), 1);
    EXPECT_EQ(spin.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, &spin), controls::kRepeatIntervalMs);
}

// Each case starts again from "12" and sends one key. A `shown` of "12" therefore also means that
// the key was refused, and then Octet's handler must not have run at all.
TEST_F(SpinEditWidget, FiltersTypedKeysByTheModelsRule) {
    struct Case {
        QLocale::Language language;
        Qt::Key key;
        QString text;       // what the key types
        const char* shown;  // the text afterwards, typed at the end of "12"
    } cases[] = {
        {QLocale::C, Qt::Key_7, "7", "127"},
        {QLocale::C, Qt::Key_Minus, "-", "12-"},
        {QLocale::C, Qt::Key_Plus, "+", "12+"},
        {QLocale::C, Qt::Key_Period, ".", "12."},
        {QLocale::C, Qt::Key_Comma, ",", "12"},
        {QLocale::German, Qt::Key_Comma, ",", "12,"},  // the locale's decimal separator
        {QLocale::German, Qt::Key_Period, ".", "12"},
        {QLocale::C, Qt::Key_A, "a", "12"},
        {QLocale::C, Qt::Key_Space, " ", "12"},
        {QLocale::C, Qt::Key_unknown, QString::fromUtf8("\xC3\xA9"), "12"},
        {QLocale::C, Qt::Key_Return, "\r", "12"},
        {QLocale::C, Qt::Key_Enter, "\r", "12"},
        {QLocale::C, Qt::Key_Return, "", "12"},
        {QLocale::C, Qt::Key_Backspace, "\b", "1"},  // a control character: edits as usual
    };
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    for (const auto& c : cases) {
        // Set anew for each case while the widget stays the same, so the decimal separator has to
        // follow the default locale at the time of the key, not the one in force when the widget
        // was made.
        QLocale::setDefault(QLocale(c.language));
        form->Octet.SetText("12");
        // Drops whatever SetText recorded, leaving only what the key causes.
        form->octetTexts.clear();
        // Passes the key and its text separately, which the cases need: Return comes once with
        // "\r" and once with no text, and the accented letter has no key code here.
        QTest::sendKeyEvent(QTest::Click, &spin, c.key, c.text, Qt::NoModifier);
        const std::string key = c.text.toStdString();
        EXPECT_EQ(form->Octet.Text(), c.shown) << "key '" << key << "'";
        EXPECT_EQ(Shown(spin), c.shown) << "key '" << key << "'";
        const Texts expected = std::string(c.shown) == "12" ? Texts{} : Texts{c.shown};
        EXPECT_EQ(form->octetTexts, expected) << "key '" << key << "'";
    }
    // The default locale belongs to the whole process, so a German one left behind would change
    // the tests that run later.
    QLocale::setDefault(QLocale::c());
}

// What a virtual keyboard asks the focused widget: the digits for a spin edit, with the decimal
// separator where the program asks for it, and no restriction for an output.
TEST_F(SpinEditWidget, AsksAVirtualKeyboardForTheKeysTheModelNames) {
    const auto hints = [](QWidget& widget) {
        widget.setFocus(Qt::TabFocusReason);
        return Qt::InputMethodHints(QApplication::focusWidget()->inputMethodQuery(Qt::ImHints).toInt());
    };
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    EXPECT_TRUE(hints(spin) & Qt::ImhDigitsOnly);
    application.Dispatch([&] { form->Octet.SetInputKind(controls::TInputKind::ikDecimal); });
    EXPECT_TRUE(hints(spin) & Qt::ImhFormattedNumbersOnly);
    EXPECT_FALSE(hints(spin) & Qt::ImhDigitsOnly);
    EXPECT_FALSE(hints(Widget("Output")) & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly));
}

TEST_F(SpinEditWidget, KeysWithoutTextPassThrough) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    form->Octet.SetText("12");
    // Home puts the cursor before the "1", which Delete then removes, leaving "2".
    QTest::keyClick(&spin, Qt::Key_Home);
    QTest::keyClick(&spin, Qt::Key_Delete);
    EXPECT_EQ(form->Octet.Text(), "2");
    EXPECT_EQ(Shown(spin), "2");
}

TEST_F(SpinEditWidget, ARepairByTheHandlerShowsAtOnce) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    // The "3" replaces the selected text, then "30" and "300" follow. At 300 the handler calls
    // SetValue(255), which runs it once more and adds the fourth entry.
    TypeInto("Octet", "300");
    EXPECT_EQ(Shown(spin), "255");
    EXPECT_EQ(spin.findChild<QLineEdit*>()->cursorPosition(), 3);
    EXPECT_EQ(form->octetTexts, (Texts{"3", "30", "300", "255"}));
    // The cursor stands after the last digit, so the 7 makes "2557", which the handler again cuts
    // back to 255.
    QTest::keyClicks(&spin, "7");
    EXPECT_EQ(Shown(spin), "255");
    EXPECT_EQ(form->Octet.Text(), "255");
}

// Octet's handler repairs only values above the maximum, so a 0 under the minimum of 1 is left
// alone while the user may still be typing. Leaving the control raises it to 1 and runs the
// handler a second time.
TEST_F(SpinEditWidget, BelowMinValueStaysUntilTheFocusLeaves) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    spin.setFocus(Qt::TabFocusReason);
    TypeInto("Octet", "0");
    EXPECT_EQ(Shown(spin), "0");
    EXPECT_EQ(form->Octet.Value(), 0);
    // Turning to another window is not leaving the control.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(&spin, &away);
    EXPECT_EQ(Shown(spin), "0");

    Widget<QAbstractSpinBox>("Other").setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FocusedControl(), "Other");
    EXPECT_EQ(Shown(spin), "1");
    EXPECT_EQ(form->octetTexts, (Texts{"0", "1"}));
}

// A lone minus reads as the minimum; once the focus leaves, the widget shows that value.
TEST_F(SpinEditWidget, ALoneMinusShowsTheMinimumOnceTheFocusLeaves) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    spin.setFocus(Qt::TabFocusReason);
    TypeInto("Octet", "-");
    EXPECT_EQ(Shown(spin), "-");
    Widget<QAbstractSpinBox>("Other").setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Shown(spin), "1");
    EXPECT_EQ(form->Octet.Text(), "1");
    EXPECT_EQ(form->octetTexts, (Texts{"-", "1"}));
}

TEST_F(SpinEditWidget, StepsGoThroughTheModelAndStopAtTheLimits) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    form->Octet.SetText("255");
    form->octetTexts.clear();
    // At 255 a step up must neither change the text nor run the handler. After that the button and
    // the Down key go to 254 and 253, and Up returns to 254, with one run for each step.
    ClickSpinButton("Octet", true);
    EXPECT_EQ(Shown(spin), "255");
    EXPECT_TRUE(form->octetTexts.empty());

    ClickSpinButton("Octet", false);
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(Shown(spin), "253");
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(form->octetTexts, (Texts{"254", "253", "254"}));

    form->Octet.SetText("1");
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(Shown(spin), "1");
}

// Pasted text is not held to the rule for typed keys: letters and spaces, refused one by one when
// typed, arrive here in a single change. Value() still reads 1 from "ab 1.5x".
TEST_F(SpinEditWidget, PasteAndCutReachTheModel) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    QApplication::clipboard()->setText("ab 1.5x");
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&spin, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Octet.Text(), "ab 1.5x");
    EXPECT_EQ(Shown(spin), "ab 1.5x");
    EXPECT_EQ(form->Octet.Value(), 1);

    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&spin, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form->Octet.Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "ab 1.5x");
    EXPECT_EQ(form->octetTexts, (Texts{"ab 1.5x", ""}));
}

TEST_F(SpinEditWidget, AFailingHandlerIsReportedAndTypingGoesOn) {
    auto& spin = Widget<QAbstractSpinBox>("Octet");
    // The handler throws when the text is "13", before its range check. The error ends up in the
    // platform's list while the text stays, and the next key gives "135", which runs the handler
    // without a second error.
    form->throwOn = "13";
    TypeInto("Octet", "13");
    EXPECT_EQ(platform.errors, Texts{"unlucky 13"});
    EXPECT_EQ(Shown(spin), "13");
    QTest::keyClicks(&spin, "5");
    EXPECT_EQ(Shown(spin), "135");
    EXPECT_EQ(form->Octet.Text(), "135");
    EXPECT_EQ(platform.errors.size(), 1u);
}

}  // namespace
}  // namespace testbed
