// Windows follow their forms: client size and children's places, realigning when the user
// resizes, the model's focus order, modal showing, and closing through the model.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "TestBed.h"

namespace testbed {
namespace {

using FormWindow = TestBed;

QRect Bounds(const TControl& control) { return {control.Left(), control.Top(), control.Width(), control.Height()}; }

TEST_F(FormWindow, TheClientAreaAndTheChildrenAreWhereTheModelHasThem) {
    EXPECT_EQ(MainWindow().windowTitle(), "Binding Test");
    EXPECT_EQ(MainWindow().size(), QSize(400, 300));
    EXPECT_EQ(MainWindow().size(), QSize(form->ClientWidth(), form->ClientHeight()));
    EXPECT_EQ(Widget("Top").geometry(), QRect(0, 0, 400, 48));
    EXPECT_EQ(Widget("Book").geometry(), QRect(0, 48, 400, 252));
    EXPECT_EQ(Widget("Octet").geometry(), QRect(8, 8, 57, 30));
    EXPECT_EQ(Widget("Octet").parentWidget(), &Widget("First"));
    EXPECT_EQ(Widget("Dot").geometry(), Bounds(form->Dot));
}

TEST_F(FormWindow, SizeFollowsTheModelBothWays) {
    MainWindow().resize(500, 350);
    QTest::qWait(0);
    EXPECT_EQ(form->ClientWidth(), 500);
    EXPECT_EQ(form->ClientHeight(), 350);
    EXPECT_EQ(Widget("Top").geometry(), QRect(0, 0, 500, 48));
    EXPECT_EQ(Widget("Book").geometry(), QRect(0, 48, 500, 302));
    EXPECT_EQ(Widget("First").geometry(), Bounds(form->First));

    form->SetClientSize(300, 200);
    EXPECT_EQ(MainWindow().size(), QSize(300, 200));
    EXPECT_EQ(Widget("Book").geometry(), QRect(0, 48, 300, 152));
}

TEST_F(FormWindow, ADialogHasAFixedSize) {
    EXPECT_EQ(DialogWindow().minimumSize(), QSize(200, 100));
    EXPECT_EQ(DialogWindow().maximumSize(), QSize(200, 100));
}

TEST_F(FormWindow, TabMovesTheFocusInTheModelsOrder) {
    Widget("DialogButton").setFocus(Qt::OtherFocusReason);
    std::vector<std::string> order{FocusedControl()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(FocusedControl());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"DialogButton", "Book", "Octet", "Other", "Output"}));
}

// Each way of closing the dialog, played while its modal loop runs.
TEST_F(FormWindow, AModalFormRunsUntilTheModelHidesIt) {
    const std::function<void()> closers[] = {
        [this] { QTest::mouseClick(&Widget<QPushButton>("OKButton"), Qt::LeftButton); },
        [this] { QTest::keyClick(&DialogWindow(), Qt::Key_Return); },  // the default button
        [this] { DialogWindow().close(); },                            // the close box
    };
    for (const auto& close : closers) {
        bool modalWhileShown = false;
        QTimer::singleShot(0, [&] {
            modalWhileShown = DialogWindow().isVisible() && QApplication::activeModalWidget() == &DialogWindow();
            close();
        });
        QTest::mouseClick(&Widget<QPushButton>("DialogButton"), Qt::LeftButton);
        EXPECT_TRUE(modalWhileShown);
        EXPECT_FALSE(dialog->Visible());
        EXPECT_FALSE(dialog->Modal());
        EXPECT_FALSE(DialogWindow().isVisible());
        EXPECT_FALSE(application.Terminated());
    }
    EXPECT_TRUE(Widget<QPushButton>("OKButton").isDefault());
    EXPECT_EQ(DialogWindow().windowTitle(), "A Dialog");
}

TEST_F(FormWindow, TheMainFormsCloseBoxEndsTheProgram) {
    QTimer::singleShot(0, [this] { MainWindow().close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a guard, should the close be lost
    application.Run();
    EXPECT_TRUE(application.Terminated());
    EXPECT_FALSE(MainWindow().isVisible());
}

TEST_F(FormWindow, AFailingClickIsReportedAndTheProgramGoesOn) {
    form->DialogButton.OnClick = [](TObject&) { throw std::runtime_error("click failed"); };
    QTest::mouseClick(&Widget<QPushButton>("DialogButton"), Qt::LeftButton);
    QTest::mouseClick(&Widget<QPushButton>("DialogButton"), Qt::LeftButton);
    EXPECT_EQ(platform.errors, (std::vector<std::string>{"click failed", "click failed"}));
}

}  // namespace
}  // namespace testbed
