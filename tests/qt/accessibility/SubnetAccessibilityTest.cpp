// `subnet` as a screen reader and a keyboard user meet it: the names and values that Qt's
// accessibility interfaces report, the Tab order, copying from the outputs, and the about box.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"
#include "tests/qt/ProgramWindows.h"

namespace {

// Drives the started-up program with synthetic key presses and input events, then compares what
// Qt's accessibility interfaces, its widgets and the model behind SubnetForm report. The
// constructor has the program build its windows, shows the main one and waits until it is active,
// because key presses sent to the focus widget need an active window. Tests then look a control up
// by object name, as a widget or through its accessible interface, act on it and read the result.
// The kMainPage table serves twice, as the expected names and as the expected Tab order, so its
// rows must stay in focus order.
class SubnetAccessibility : public ::testing::Test, public ProgramWindows {
protected:
    SubnetAccessibility() : ProgramWindows(StartUp) {
        SubnetForm->Show();
        main().activateWindow();
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions return from the enclosing
        // function and cannot be used in a constructor. A test body therefore still runs after a
        // failed wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    // Found by position, so the index has to match the order in which the windows are listed.
    QWidget& about() const { return *windows[1]; }
    QAccessibleInterface& Accessible(const QString& name) const {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&Widget(name));
        // Throwing fails the test with the control's name instead of dereferencing null. Qt keeps
        // ownership of the interface, so callers must not delete the returned reference.
        if (!iface) throw std::logic_error("no accessible interface for " + name.toStdString());
        return *iface;
    }
    // The controls Tab visits from the Exit button on, until it comes back to it.
    std::vector<std::string> TabRound() {
        Widget("ExitButton").setFocus(Qt::TabFocusReason);
        std::vector<std::string> visited{FocusedControl()};
        // The bound only stops a Tab that never returns to the start. It must exceed the longest
        // round: the main page has 27 stops, 4 shared controls plus the 23 rows of kMainPage. A
        // stuck Tab yields 41 entries and fails the comparison instead of hanging.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

            if (FocusedControl() == visited.front()) break;
            visited.push_back(FocusedControl());
        }
        return visited;
    }

};

// Each input and output with the label that describes it, in the focus order of the page; the
// octets of an address by their places under its label.
const std::pair<const char*, const char*> kMainPage[] = {
    {"NetworkClassEdit", "Network Class"},
    {"NetworkIPInBinaryEdit", "Network IP in Binary"},
    {"SubnetBitsAvailableEdit", "Bits availabe for Subnet Mask"},
    {"SubnetBitsSpinEdit", "Use this many bits"},
    {"SubnetMaskEdit", "Subnet Mask "},
    {"SubnetMaskInBinaryEdit", "Subnet Mask in Binary"},
    {"NumberOfHostsPerSubnetEdit", "Hosts per Subnet"},
    {"NumberOfSubnetsEdit", "Total Subnets"},
    {"UseableSubnetsEdit", "Useable Subnets "},
    {"UseableHostsEdit", "Useable Hosts"},
    {"IPSpinEdit1", "Network IP in Decimal, octet 1"},
    {"IPSpinEdit2", "Network IP in Decimal, octet 2"},
    {"IPSpinEdit3", "Network IP in Decimal, octet 3"},
    {"IPSpinEdit4", "Network IP in Decimal, octet 4"},
    {"HostSpinEdit1", "Host IP Address to process, octet 1"},
    {"HostSpinEdit2", "Host IP Address to process, octet 2"},
    {"HostSpinEdit3", "Host IP Address to process, octet 3"},
    {"HostSpinEdit4", "Host IP Address to process, octet 4"},
    {"HostIPinBinaryEdit", "Host IP in Binary"},
    {"HostNetworkPortionInBinaryEdit", "Network Portion in Binary"},
    {"HostHostPortionInBinaryEdit", "Host Portion in Binary"},
    {"HostNetworkPortionInDecimalEdit", "Network Portion"},
    {"HostHostPortionInDecimalEdit", "Host Portion"},
};

// Accepts only spin boxes and line edits; for another kind of widget the second cast gives null
// and the call on it is invalid. Each row of kMainPage has to name one of these two kinds.
QString ShownText(QWidget& widget) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) return spin->text();
    return qobject_cast<QLineEdit*>(&widget)->text();
}

TEST_F(SubnetAccessibility, EveryInputAndOutputIsNamedByItsLabelAndReadsWhatItShows) {
    for (const auto& [control, label] : kMainPage) {
        QAccessibleInterface& iface = Accessible(control);
        EXPECT_EQ(iface.text(QAccessible::Name), label) << control;
        EXPECT_EQ(iface.text(QAccessible::Value), ShownText(Widget(control))) << control;
        // Without this, a control that shows nothing and reports nothing would pass the equality
        // above.
        EXPECT_FALSE(iface.text(QAccessible::Value).isEmpty()) << control;
    }
    EXPECT_EQ(Accessible("SubnetMaskInBinaryEdit").text(QAccessible::Value), "11111111 11111111 11111111 00000000");
    EXPECT_TRUE(Accessible("NetworkClassEdit").state().readOnly);
    EXPECT_FALSE(Accessible("IPSpinEdit1").state().readOnly);
    EXPECT_EQ(Accessible("SelectASubnetSpinEdit").text(QAccessible::Name), "Select subnet");
    // The grid takes the caption start-up gives its heading, not the heading's design text.
    EXPECT_EQ(Accessible("SubnetStringGrid").text(QAccessible::Name), "Subnet details based on settings in main tab.");
}

TEST_F(SubnetAccessibility, ValuesFollowEveryChangeMadeFromTheKeyboard) {
    auto& bits = Widget<QAbstractSpinBox>("SubnetBitsSpinEdit");
    bits.setFocus();
    QTest::keyClick(&bits, Qt::Key_Up);
    QTest::keyClick(&bits, Qt::Key_Up);
    // Fetched once and read again after the address changes below, so the later maximum also shows
    // that the same interface follows the model.
    QAccessibleValueInterface* value = Accessible("SubnetBitsSpinEdit").valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 2);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 6);  // class C
    EXPECT_EQ(Accessible("SubnetBitsSpinEdit").text(QAccessible::Value), "2");
    // Two borrowed bits set the top two bits of the last byte: 11000000 is 192.
    EXPECT_EQ(Accessible("SubnetMaskEdit").text(QAccessible::Value), "255.255.255.192");

    auto& ip = Widget<QAbstractSpinBox>("IPSpinEdit1");
    ip.setFocus();
    // Selecting everything first makes the typed digits replace the old octet instead of being
    // added to it.
    QTest::keyClick(&ip, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&ip, "10");
    EXPECT_EQ(Accessible("IPSpinEdit1").valueInterface()->currentValue().toInt(), 10);
    EXPECT_EQ(Accessible("NetworkClassEdit").text(QAccessible::Value), "A");
    // A first octet of 10 makes the network class A, which leaves 24 host bits instead of 8. The
    // maximum stays two below that: 22 here, 6 before.
    EXPECT_EQ(value->maximumValue().toInt(), 22);
}

// Before there are subnets the choice of one has an empty range (1 to 0): a screen reader is
// given a range that holds the value alone, and told there is nothing to choose.
TEST_F(SubnetAccessibility, TheChoiceOfASubnetHasNothingToChooseUntilThereAreSubnets) {
    QAccessibleInterface& choice = Accessible("SelectASubnetSpinEdit");
    // Checks the starting condition: the model's own range must really be inverted, or the
    // expectations below would prove nothing.
    ASSERT_GT(SubnetForm->SelectASubnetSpinEdit->MinValue(), SubnetForm->SelectASubnetSpinEdit->MaxValue());
    QAccessibleValueInterface* value = choice.valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_LE(value->minimumValue().toInt(), value->maximumValue().toInt());
    EXPECT_EQ(value->minimumValue().toInt(), value->currentValue().toInt());
    EXPECT_EQ(choice.text(QAccessible::Description), "nothing to choose");

    // Two bits give 2 to the power 2, or 4 subnets, so the choice becomes 1 to 4 and the
    // description empties.
    SubnetForm->SubnetBitsSpinEdit->SetValue(2);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 4);
    EXPECT_EQ(choice.text(QAccessible::Description), "");
}

TEST_F(SubnetAccessibility, TabVisitsEveryControlOnEachPageInTheDesignOrder) {
    std::vector<std::string> mainPage{"ExitButton", "AboutButton", "PracticeButton", "TabbedNotebook1"};
    for (const auto& entry : kMainPage) mainPage.push_back(entry.first);
    EXPECT_EQ(TabRound(), mainPage);

    // TabRound can be reused as it stands because its starting point, the Exit button, is a stop
    // on both pages.
    SubnetForm->TabbedNotebook1->SetPageIndex(1);
    // Tab leaves the grid rather than moving from cell to cell; the arrows do that.
    const std::vector<std::string> detailsPage{"ExitButton", "AboutButton", "PracticeButton", "TabbedNotebook1",
                                               "SubnetStringGrid", "SelectASubnetSpinEdit"};
    EXPECT_EQ(TabRound(), detailsPage);
}

TEST_F(SubnetAccessibility, AReadOnlyOutputIsSelectedAndCopiedWithTheKeyboard) {
    auto& mask = Widget<QLineEdit>("SubnetMaskInBinaryEdit");
    // Starts one stop earlier and tabs in, which shows that the read-only output can be reached by
    // keyboard alone.
    Widget("SubnetMaskEdit").setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &mask);
    // Emptied so that text left from before cannot satisfy the check on the copy.
    QApplication::clipboard()->clear();

    QTest::keyClick(&mask, Qt::Key_Home);
    QTest::keyClick(&mask, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&mask, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "11111111 11111111 11111111 00000000");
    // The whole text is still selected here, so an editable field would lose all of it to either
    // key.
    QTest::keyClicks(&mask, "0");
    QTest::keyClick(&mask, Qt::Key_Backspace);
    EXPECT_EQ(SubnetForm->SubnetMaskInBinaryEdit->Text(), "11111111 11111111 11111111 00000000");
}

TEST_F(SubnetAccessibility, TheAboutBoxOpensAndClosesFromTheKeyboard) {
    std::string focused;
    QString windowName;
    QString buttonName;
    // Queued before the key press that opens the box, because the lambda has to run while the box
    // is open. It stores what it sees in locals captured by reference, and the checks after the
    // key press rely on it having finished by then.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&about()));
        focused = FocusedControl();
        windowName = QAccessible::queryAccessibleInterface(&about())->text(QAccessible::Name);
        buttonName = Accessible("OKButton").text(QAccessible::Name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // OK is its one stop
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    auto& aboutButton = Widget("AboutButton");
    aboutButton.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&aboutButton, Qt::Key_Space);
    EXPECT_EQ(focused, "OKButton");
    EXPECT_EQ(windowName, "About Subnet Calculator");
    EXPECT_EQ(buttonName, "OK");
    EXPECT_FALSE(about().isVisible());
    // Closing the about box must end only the box, not the program.
    EXPECT_FALSE(application.Terminated());
}

// Text that an input method commits (as ibus or fcitx send it) is typed: what typing refuses
// does not land in the octet.
TEST_F(SubnetAccessibility, CommittedInputMethodTextPassesTheRuleOfTypedKeys) {
    auto& octet = Widget<QAbstractSpinBox>("IPSpinEdit4");
    octet.setFocus(Qt::OtherFocusReason);
    // With all of the text selected, an accepted commit replaces it. Refused letters must
    // therefore leave the "0" in place, and "25" must end up alone.
    octet.findChild<QLineEdit*>()->selectAll();
    const auto commit = [](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        // Sent to the focus object, which is where an input method delivers its text, rather than
        // to a widget picked by the test.
        QApplication::sendEvent(QGuiApplication::focusObject(), &event);
    };
    commit("xy");
    EXPECT_EQ(SubnetForm->IPSpinEdit4->Text(), "0");
    // The model and the inner line edit are compared separately, since refused text could show in
    // one without reaching the other.
    EXPECT_EQ(octet.findChild<QLineEdit*>()->text(), "0");
    commit("25");
    EXPECT_EQ(SubnetForm->IPSpinEdit4->Text(), "25");
    EXPECT_EQ(octet.findChild<QLineEdit*>()->text(), "25");
}

}  // namespace
