// F6 and Ctrl+F6 turn between the program's windows in real windows: Qt activates the window
// the model turns to and the focus is on that form's active control; the window system's own
// turns reach the model; a modal window keeps the keyboard.

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "TestBed.h"

namespace testbed {
namespace {

using WindowTurn = TestBed;

// The key goes to the widget that has the focus, as the keyboard's would.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, key, modifiers);
}

TEST_F(WindowTurn, F6TurnsToTheOtherWindowWithTheFocusOnItsActiveControl) {
    Widget("Other").setFocus(Qt::OtherFocusReason);
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&DialogWindow()));
    EXPECT_EQ(application.ActiveForm(), dialog);
    EXPECT_EQ(FocusedControl(), "OKButton");

    struct Turn {
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
        std::string focus;
    } turns[] = {
        {{}, &MainWindow(), "Other"},
        {Qt::ControlModifier, &DialogWindow(), "OKButton"},
        {Qt::ShiftModifier, &MainWindow(), "Other"},
        {Qt::ControlModifier | Qt::ShiftModifier, &DialogWindow(), "OKButton"},
    };
    for (const Turn& turn : turns) {
        Press(Qt::Key_F6, turn.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == turn.to; })) << turn.focus;
        EXPECT_EQ(FocusedControl(), turn.focus);
    }
    // Tab goes round within the window it is in.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::activeWindow(), &DialogWindow());
    EXPECT_EQ(FocusedControl(), "OKButton");
}

TEST_F(WindowTurn, TheWindowSystemsTurnsReachTheModel) {
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&DialogWindow()));
    MainWindow().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return application.ActiveForm() == form; }));
    EXPECT_EQ(QApplication::activeWindow(), &MainWindow()) << "the model asks for no other window";
    dialog->Hide();
    Press(Qt::Key_F6);
    EXPECT_EQ(QApplication::activeWindow(), &MainWindow()) << "alone, there is nowhere to turn";
}

// The window with the keyboard closes: the model turns back to the window it was shown from,
// and Qt activates that one with the focus where it was left in it.
TEST_F(WindowTurn, ClosingAWindowTurnsBackToTheOneItWasShownFromWithItsFocus) {
    Widget("Other").setFocus(Qt::OtherFocusReason);
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&DialogWindow()));
    QCloseEvent close;
    QCoreApplication::sendEvent(DialogWindow().windowHandle(), &close);
    EXPECT_FALSE(DialogWindow().isVisible());
    EXPECT_EQ(application.ActiveForm(), form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &MainWindow(); }));
    EXPECT_EQ(FocusedControl(), "Other");
}

TEST_F(WindowTurn, AModalWindowKeepsTheKeyboard) {
    bool kept = false;
    QTimer::singleShot(0, [&] {
        Press(Qt::Key_F6);
        Press(Qt::Key_F6, Qt::ControlModifier);
        QTest::qWait(50);
        kept = QApplication::activeWindow() == &DialogWindow() && application.ActiveForm() == dialog &&
               FocusedControl() == "OKButton";
        dialog->Close();
    });
    QTimer::singleShot(5000, [this] { dialog->Close(); });  // a guard, should the close be lost
    QTest::mouseClick(&Widget<QPushButton>("DialogButton"), Qt::LeftButton);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dialog->Visible());
}

}  // namespace
}  // namespace testbed
