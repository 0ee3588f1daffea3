// `subnetslider` as a screen reader and a keyboard user meet it: the names and values that Qt's
// accessibility interfaces report, the Tab order, and the menus, help and about windows.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "tests/qt/ProgramWindows.h"

namespace {

class SliderAccessibility : public ::testing::Test, public ProgramWindows {
protected:
    SliderAccessibility() : ProgramWindows(StartUp) {
        Snform->Show();
        main().activateWindow();
        // An ASSERT cannot stand in a constructor, because it contains a return; a window that
        // does not become active is recorded as a failure here and the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    QWidget& help() const { return *windows[1]; }
    QWidget& about() const { return *windows[2]; }
    QAccessibleInterface& Accessible(QWidget& widget) const {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
        if (!iface) throw std::logic_error("no accessible interface");
        return *iface;
    }
    QAccessibleInterface& Accessible(const char* name) const { return Accessible(Widget(main(), name)); }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The controls Tab visits from the first octet on, until it comes back to it.
    std::vector<std::string> TabRound() {
        Widget(main(), "FirstOctet").setFocus(Qt::TabFocusReason);
        std::vector<std::string> visited{FocusedControl()};
        for (int i = 0; i < 20; ++i) {
            Press(Qt::Key_Tab);
            if (FocusedControl() == visited.front()) break;
            visited.push_back(FocusedControl());
        }
        return visited;
    }
    // Opens the menu bar with F10, walks right to a menu and down to an item, and chooses it
    // with Enter or Space, which the model's bar takes alike.
    void ChooseWithKeys(int menusRight, int itemsDown, Qt::Key choose = Qt::Key_Return) {
        Press(Qt::Key_F10);
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        for (int i = 0; i < menusRight; ++i) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        for (int i = 0; i < itemsDown; ++i) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), choose);
    }

};

TEST_F(SliderAccessibility, TheInputsAreNamedAndReadTheirValues) {
    const std::pair<const char*, const char*> bars[] = {
        {"FirstOctet", "First octet"}, {"SecondOctet", "Second octet"},
        {"thirdoctet", "Third octet"}, {"FourthOctet", "Fourth octet"},
    };
    for (const auto& [bar, name] : bars) {
        EXPECT_EQ(Accessible(bar).role(), QAccessible::Slider) << bar;  // it sets a value, it scrolls nothing
        EXPECT_EQ(Accessible(bar).text(QAccessible::Name), name) << bar;
        EXPECT_EQ(Accessible(bar).text(QAccessible::Value), QString::number(qobject_cast<QScrollBar*>(&Widget(main(), bar))->value())) << bar;
    }
    EXPECT_EQ(Accessible("FirstOctet").valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(Accessible("FirstOctet").valueInterface()->maximumValue().toInt(), 126);
    EXPECT_EQ(Accessible("BorrowedBits").role(), QAccessible::Slider);
    EXPECT_EQ(Accessible("BorrowedBits").valueInterface()->maximumValue().toInt(), 22);
    QAccessibleInterface& group = Accessible("ClassSelect");
    EXPECT_EQ(group.text(QAccessible::Name), "Select network class");
    ASSERT_EQ(group.childCount(), 3);
    EXPECT_EQ(group.child(0)->text(QAccessible::Name), "/8   ( class A)");
    EXPECT_TRUE(group.child(0)->state().checked);
    EXPECT_EQ(group.child(2)->text(QAccessible::Name), "/24 ( class C)");
    EXPECT_FALSE(group.child(2)->state().checked);
    EXPECT_EQ(Accessible("Subnetted").text(QAccessible::Name), "Subnetted");
    EXPECT_FALSE(Accessible("Subnetted").state().checked);
}

TEST_F(SliderAccessibility, TheKeyboardMovesValuesAndTheBorrowedBitsAreNamedByTheirLine) {
    Widget(main(), "FourthOctet").setFocus(Qt::TabFocusReason);
    Press(Qt::Key_End);
    EXPECT_EQ(Accessible("FourthOctet").text(QAccessible::Value), "255");

    Widget(main(), "ClassSelect").setFocus(Qt::TabFocusReason);
    // Down moves the choice from index 0 to 1, and the range of the first octet has to move with
    // it.
    Press(Qt::Key_Down);
    EXPECT_EQ(Snform->ClassSelect->ItemIndex(), 1);
    EXPECT_TRUE(Accessible("ClassSelect").child(1)->state().checked);
    EXPECT_EQ(Accessible("FirstOctet").valueInterface()->minimumValue().toInt(), 128);

    Widget(main(), "Subnetted").setFocus(Qt::TabFocusReason);
    // Ticking the box enables the borrowed-bits bar. While disabled the bar could not take the
    // focus, and the Right key below would go elsewhere.
    Press(Qt::Key_Space);
    EXPECT_TRUE(Accessible("Subnetted").state().checked);
    EXPECT_EQ(Accessible("BorrowedBits").text(QAccessible::Name), " Bits Borrowed = 2");
    Widget(main(), "BorrowedBits").setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Right);
    EXPECT_EQ(Accessible("BorrowedBits").text(QAccessible::Value), "3");
    EXPECT_EQ(Accessible("BorrowedBits").text(QAccessible::Name), " Bits Borrowed = 3");
}

// A figure is read by what it is the figure of, its text as the description: the octets' own by
// their bars, the mask's bytes by their place under the panel's caption, the counts by their
// captions, which the names follow; a caption itself is read by its text.
TEST_F(SliderAccessibility, EachFigureIsNamedByItsCaptionAndDescribedByItsText) {
    // With /8 still chosen, ticking the box borrows two bits: the second mask byte is 11000000, or
    // 192, and there are 2 to the power 2, or 4, subnets. With three bits it is 11100000, or 224,
    // and 8 subnets.
    Snform->Subnetted->SetState(controls::TCheckBoxState::cbChecked);
    Snform->thirdoctet->SetPosition(5);
    const struct {
        const char* label;
        const char* name;
    } figures[] = {
        {"oct1dec", "First octet in decimal"},
        {"oct3dec", "Third octet in decimal"},
        {"oct3bin", "Third octet in binary"},
        {"sn1", "Subnet mask, byte 1 in binary"},
        {"sn2d", "Subnet mask, byte 2 in decimal"},
        {"totalsubnetsno", "Total number of subnets"},
        {"useablesubnetsno", "Usable subnets                    "},
        {"totalusablehostsno", "Total Usable hosts "},
    };
    for (const auto& [label, name] : figures) {
        QAccessibleInterface& figure = Accessible(label);
        EXPECT_EQ(figure.text(QAccessible::Name), name) << label;
        // Compared with the label's live text; the literals further down pin some of the values,
        // so that a label and its description cannot be wrong together there.
        EXPECT_EQ(figure.text(QAccessible::Description), qobject_cast<QLabel*>(&Widget(main(), label))->text()) << label;
    }
    EXPECT_EQ(Accessible("totalsubnets").text(QAccessible::Name), "Total number of subnets");
    EXPECT_EQ(Accessible("totalsubnets").text(QAccessible::Description), "");
    EXPECT_EQ(Accessible("oct3dec").text(QAccessible::Description), "5");
    EXPECT_EQ(Accessible("oct3bin").text(QAccessible::Description), "00000101");
    EXPECT_EQ(Accessible("sn2d").text(QAccessible::Description), "192");
    EXPECT_EQ(Accessible("totalsubnetsno").text(QAccessible::Description), "4");

    Snform->BorrowedBits->SetPosition(3);  // the description follows the figure
    EXPECT_EQ(Accessible("totalsubnetsno").text(QAccessible::Description), "8");
    EXPECT_EQ(Accessible("sn2d").text(QAccessible::Description), "224");
}

// A screen reader or an automation client setting a value moves the bar through the program,
// as the user's own move does; the disabled borrowed-bits bar takes nothing.
TEST_F(SliderAccessibility, AValueSetByAssistiveTechnologyRunsTheProgramAndADisabledBarTakesNone) {
    // 200 is 128 + 64 + 8, hence 11001000 in the binary label.
    Accessible("FourthOctet").valueInterface()->setCurrentValue(200);
    EXPECT_EQ(Snform->FourthOctet->Position(), 200);
    EXPECT_EQ(qobject_cast<QLabel*>(&Widget(main(), "oct4dec"))->text(), "200");
    EXPECT_EQ(qobject_cast<QLabel*>(&Widget(main(), "oct4bin"))->text(), "11001000");

    ASSERT_FALSE(Snform->BorrowedBits->Enabled());
    const int bits = Snform->BorrowedBits->Position();
    const QString borrowed = qobject_cast<QLabel*>(&Widget(main(), "borrowed"))->text();
    // The value differs from the present one, so a bar that took it would show. Model, widget and
    // caption are each checked, as one could move without the others.
    Accessible("BorrowedBits").valueInterface()->setCurrentValue(bits + 3);
    EXPECT_EQ(Snform->BorrowedBits->Position(), bits);
    EXPECT_EQ(qobject_cast<QScrollBar*>(&Widget(main(), "BorrowedBits"))->value(), bits);
    EXPECT_EQ(qobject_cast<QLabel*>(&Widget(main(), "borrowed"))->text(), borrowed);
}

TEST_F(SliderAccessibility, TabVisitsTheInputsInTheDesignOrder) {
    // The class group is a single stop, although it has three buttons.
    const std::vector<std::string> unchecked{"FirstOctet", "ClassSelect", "SecondOctet", "thirdoctet", "FourthOctet",
                                             "Subnetted"};
    EXPECT_EQ(TabRound(), unchecked);  // the borrowed-bits bar is disabled
    Snform->Subnetted->SetState(controls::TCheckBoxState::cbChecked);
    // The bar comes before the check box that enables it, not after.
    const std::vector<std::string> checked{"FirstOctet", "ClassSelect", "SecondOctet", "thirdoctet", "FourthOctet",
                                           "BorrowedBits", "Subnetted"};
    EXPECT_EQ(TabRound(), checked);
}

TEST_F(SliderAccessibility, HelpAndAboutOpenFromTheMenuKeysAndCloseFromTheirButton) {
    struct Case {
        int itemsDown;
        Qt::Key choose;
        QWidget& window;
        const char* title;
    } cases[] = {{0, Qt::Key_Return, help(), "Subnet Calculator Help"},
                 {1, Qt::Key_Space, about(), "About this Subnet Calculator"}};
    for (const Case& c : cases) {
        Widget(main(), "FirstOctet").setFocus();
        ChooseWithKeys(1, c.itemsDown, c.choose);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c.window)) << c.title;
        EXPECT_EQ(Accessible(c.window).text(QAccessible::Name), c.title);
        EXPECT_EQ(FocusedControl(), "Button1") << c.title;
        EXPECT_EQ(Accessible(*QApplication::focusWidget()).text(QAccessible::Name), "Close");
        Press(Qt::Key_Space);
        EXPECT_FALSE(c.window.isVisible()) << c.title;
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }
}

// F10 gives the model's bar the keyboard and Qt's menu opens; however Qt's menu is left (Escape
// twice, a click elsewhere), the model hears of it and the keys reach the control again.
TEST_F(SliderAccessibility, TheModelsBarIsLetGoWhenQtsMenusClose) {
    const controls::TMainMenu& bar = *Snform->Menu();
    auto& octet = *qobject_cast<QScrollBar*>(&Widget(main(), "FirstOctet"));
    const auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
        {"Escape twice", [&] {
             QTest::keyClick(popup(), Qt::Key_Escape);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        {"a click elsewhere", [&] { popup()->hide(); }},
    };
    for (const auto& [how, leave] : leaves) {
        QTest::keyClick(&octet, Qt::Key_F10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup() != nullptr; })) << how;
        EXPECT_TRUE(bar.Active()) << how;
        leave();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.Active(); })) << how;
        // Where Qt's own menus leave the window's focus is theirs; the control's keys are its
        // own again.
        const int was = octet.value();
        QTest::keyClick(&octet, Qt::Key_Right);
        EXPECT_EQ(octet.value(), was + 1) << how;
    }
}

}  // namespace
