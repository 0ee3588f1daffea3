// A window moved from the keyboard in real windows, where Qt gets Alt+F7 (a window manager
// usually keeps it): the model's move moves the window, and the model keeps the windows in
// reach of the screen's work area, which it is told.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "TestBed.h"

namespace testbed {
namespace {

using WindowMove = TestBed;

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, key, modifiers);
}

TEST_F(WindowMove, TheModelKnowsTheScreensWorkArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(application.Desktop());
    EXPECT_EQ(*application.Desktop(), (TRect{area.x(), area.y(), area.width(), area.height()}));
}

TEST_F(WindowMove, TheArrowsAfterAltF7MoveTheWindowAndNoControlHearsThem) {
    Widget("Octet").setFocus(Qt::OtherFocusReason);
    const std::string text = form->Octet.Text();
    const QPoint start = MainWindow().pos();
    Press(Qt::Key_F7, Qt::AltModifier);
    ASSERT_TRUE(form->Moving());
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) Press(key);
    EXPECT_EQ(MainWindow().pos(), start + QPoint(20, -10));
    EXPECT_EQ(form->Octet.Text(), text) << "Up and Down stepped no spin edit";
    Press(Qt::Key_Escape);
    EXPECT_EQ(MainWindow().pos(), start);
    EXPECT_EQ(QPoint(form->Left(), form->TControl::Top()), start) << "the model holds the place";
    // Enter leaves it where it stands; a press of the pointer too.
    Press(Qt::Key_F7, Qt::AltModifier);
    Press(Qt::Key_Left);
    Press(Qt::Key_Return);
    EXPECT_FALSE(form->Moving());
    Press(Qt::Key_F7, Qt::AltModifier);
    Press(Qt::Key_Down);
    QTest::mousePress(&Widget("Octet"), Qt::LeftButton);
    QTest::mouseRelease(&Widget("Octet"), Qt::LeftButton);
    EXPECT_FALSE(form->Moving());
    EXPECT_EQ(MainWindow().pos(), start + QPoint(-10, 10));
    Press(Qt::Key_Up);
    EXPECT_NE(form->Octet.Text(), text) << "the keys are the control's again";
    EXPECT_EQ(MainWindow().pos(), start + QPoint(-10, 10));
}

// The dialog is centred by the binding; the model learns where, and its move starts there.
TEST_F(WindowMove, ACentredWindowIsMovedFromWhereItWasCentred) {
    QPoint moved;
    bool active = false, back = false;
    QTimer::singleShot(0, [&] {
        active = QTest::qWaitForWindowActive(&DialogWindow());
        const QPoint centred = DialogWindow().pos();
        Press(Qt::Key_F7, Qt::AltModifier);
        Press(Qt::Key_Right);
        moved = DialogWindow().pos() - centred;
        Press(Qt::Key_Escape);
        back = DialogWindow().pos() == centred && dialog->Left() == centred.x() && dialog->Top() == centred.y();
        dialog->Close();
    });
    QTimer::singleShot(5000, [this] { dialog->Close(); });  // a guard, should the close be lost
    QTest::mouseClick(&Widget<QPushButton>("DialogButton"), Qt::LeftButton);
    EXPECT_TRUE(active);
    EXPECT_EQ(moved, QPoint(10, 0));
    EXPECT_TRUE(back);
}

}  // namespace
}  // namespace testbed
