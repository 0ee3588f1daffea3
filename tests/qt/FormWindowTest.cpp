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

// Qt paints only the controls of a window they cover whole, as this one's panel and notebook
// do; a repaint runs the form's paint handler all the same, once.
TEST_F(FormWindow, ARepaintOfAWindowItsControlsCoverRunsThePaintHandlerOnce) {
    int paints = 0;
    form->OnPaint = [&](TObject&) { ++paints; };
    form->Repaint();
    EXPECT_EQ(paints, 1);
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
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },  // on OK, the default button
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

// Repainting a shown window paints it before the call returns, by Qt's own paint of it, also
// from a resize handler (as a program that keeps its window's minimum size repaints).
class BareForm : public TForm {
public:
    explicit BareForm(TApplication& application) : TForm("Bare", application) {}
};

TEST(FormWindowPaint, ARepaintOfTheShownWindowPaintsItBeforeItReturns) {
    RecordingPlatform platform;
    TApplication application{platform};
    BareForm* form = nullptr;
    application.CreateForm(form);
    form->SetClientSize(200, 100);
    const auto windows = qt::BuildWindows(application);
    QWidget& window = *windows[0];
    std::vector<bool> paintedByQt;  // for each run of OnPaint: was Qt painting the window?
    form->OnPaint = [&](TObject&) { paintedByQt.push_back(window.testAttribute(Qt::WA_WState_InPaintEvent)); };
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const auto paintsOfRepaint = [&] {
        const std::size_t before = paintedByQt.size();
        form->Repaint();
        return std::vector<bool>(paintedByQt.begin() + static_cast<std::ptrdiff_t>(before), paintedByQt.end());
    };
    EXPECT_EQ(paintsOfRepaint(), std::vector<bool>{true});

    std::vector<bool> inResize{true, true};  // no repaint yet
    form->OnResize = [&](TObject&) { inResize = paintsOfRepaint(); };
    window.resize(250, 120);
    EXPECT_EQ(form->ClientWidth(), 250);
    EXPECT_EQ(inResize, std::vector<bool>{true});
}

}  // namespace
}  // namespace testbed
