// `subnet` in its real window on the offscreen platform: typing, focus, buttons, tabs and the
// modal about box, driven with Qt Test's key and mouse events.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"
#include "tests/qt/ProgramWindows.h"

namespace {

class SubnetWindow : public ::testing::Test, public ProgramWindows {
protected:
    SubnetWindow() : ProgramWindows(StartUp) {
        SubnetForm->Show();
        main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    QWidget& about() const { return *windows[1]; }
    QString Shown(const char* name) const {
        if (auto* spin = main().findChild<QAbstractSpinBox*>(name)) return spin->text();
        return Widget<QLineEdit>(name).text();
    }
    void TypeInto(const char* spinName, const QString& text) {
        auto& spin = Widget<QAbstractSpinBox>(spinName);
        spin.setFocus();
        QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&spin, text);
    }
    // Counts the runs of a spin edit's handler.
    int* CountRuns(TSpinEdit& spin) {
        runs.push_back(std::make_unique<int>(0));
        int* count = runs.back().get();
        spin.OnChange = [count, inner = spin.OnChange](TObject& s) {
            ++*count;
            inner(s);
        };
        return count;
    }
    void ClickTab(int index) {
        auto& bar = *main().findChild<QTabBar*>();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
    }

    std::vector<std::unique_ptr<int>> runs;
};

TEST_F(SubnetWindow, StartsWithTheInitializedMainPage) {
    EXPECT_EQ(main().windowTitle(), "Subnet Calculator");
    EXPECT_EQ(Shown("IPSpinEdit1"), "199");
    EXPECT_EQ(Shown("NetworkClassEdit"), "C");
    EXPECT_EQ(Shown("SubnetMaskEdit"), "255.255.255.000");
    EXPECT_EQ(Shown("HostNetworkPortionInDecimalEdit"), "199.000.000.000");
    EXPECT_TRUE(Widget("Panel2").isVisible());
    EXPECT_FALSE(Widget("SubnetStringGrid").isVisible());
}

TEST_F(SubnetWindow, TypingAboveTheMaximumShowsTheRepairAtOnce) {
    TypeInto("IPSpinEdit2", "300");
    EXPECT_EQ(Shown("IPSpinEdit2"), "255");
    EXPECT_EQ(Shown("NetworkIPInBinaryEdit"), "11000111 11111111 00000000 00000000 ");
    EXPECT_EQ(Shown("HostSpinEdit2"), "255");
}

TEST_F(SubnetWindow, ABelowMinimumValueCountsUntilTheFocusLeaves) {
    TypeInto("IPSpinEdit1", "0");
    EXPECT_EQ(Shown("IPSpinEdit1"), "0");
    EXPECT_EQ(Shown("NetworkClassEdit"), "A");
    EXPECT_EQ(Shown("NetworkIPInBinaryEdit").left(9), "00000000 ");
    QTest::keyClick(&Widget<QAbstractSpinBox>("IPSpinEdit1"), Qt::Key_Tab);
    EXPECT_EQ(Shown("IPSpinEdit1"), "1");
    EXPECT_EQ(Shown("NetworkIPInBinaryEdit").left(9), "00000001 ");
}

TEST_F(SubnetWindow, ALoneMinusStaysAlsoAfterTheFocusLeaves) {
    TypeInto("HostSpinEdit4", "-");
    EXPECT_EQ(Shown("HostSpinEdit4"), "-");
    QTest::keyClick(&Widget<QAbstractSpinBox>("HostSpinEdit4"), Qt::Key_Tab);
    EXPECT_EQ(Shown("HostSpinEdit4"), "-");
    EXPECT_EQ(Shown("HostHostPortionInDecimalEdit"), "000.000.000.000");
}

TEST_F(SubnetWindow, EnterAndLettersAreRefused) {
    int* count = CountRuns(*SubnetForm->IPSpinEdit3);
    TypeInto("IPSpinEdit3", "1x2");
    auto& spin = Widget<QAbstractSpinBox>("IPSpinEdit3");
    QTest::keyClick(&spin, Qt::Key_Return);
    QTest::keyClick(&spin, Qt::Key_Enter);
    EXPECT_EQ(Shown("IPSpinEdit3"), "12");
    EXPECT_EQ(*count, 2);  // "1" over the selection, then "12"; the refused keys raise nothing
}

TEST_F(SubnetWindow, TheUpButtonAtTheMaximumRaisesNothing) {
    SubnetForm->IPSpinEdit2->SetValue(255);
    int* count = CountRuns(*SubnetForm->IPSpinEdit2);
    auto& spin = Widget<QAbstractSpinBox>("IPSpinEdit2");
    spin.setFocus();
    QTest::keyClick(&spin, Qt::Key_Up);
    spin.stepUp();
    EXPECT_EQ(Shown("IPSpinEdit2"), "255");
    EXPECT_EQ(*count, 0);
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(Shown("IPSpinEdit2"), "254");
    EXPECT_EQ(*count, 1);
}

TEST_F(SubnetWindow, TurningToTheDetailsFillsTheGridBeforeItShows) {
    SubnetForm->SubnetBitsSpinEdit->SetValue(2);
    SubnetForm->SelectASubnetSpinEdit->SetValue(2);
    auto& nb = *SubnetForm->TabbedNotebook1;
    std::vector<bool> gridShownDuringHandler;
    nb.OnChange = [&, inner = nb.OnChange](TObject& s, int tab, bool& allow) {
        gridShownDuringHandler.push_back(Widget("SubnetStringGrid").isVisible());
        inner(s, tab, allow);
    };
    ClickTab(1);
    EXPECT_EQ(gridShownDuringHandler, std::vector<bool>{false});
    auto& grid = Widget<QTableView>("SubnetStringGrid");
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.model()->rowCount(), 64);
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "199.000.000.064");

    SubnetForm->SubnetStringGrid->SetCells(1, 1, "marker");
    ClickTab(0);
    EXPECT_EQ(SubnetForm->SubnetStringGrid->Cells(1, 1), "marker") << "turning back runs nothing";
    EXPECT_TRUE(Widget("Panel2").isVisible());
    EXPECT_EQ(gridShownDuringHandler.size(), 2u);
}

TEST_F(SubnetWindow, AboutOpensTheModalBoxAndOkClosesIt) {
    bool modalWhileOpen = false;
    QString caption;
    QTimer::singleShot(0, [&] {
        modalWhileOpen = QApplication::activeModalWidget() == &about();
        caption = about().windowTitle();
        QTest::mouseClick(&Widget<QPushButton>("OKButton"), Qt::LeftButton);
    });
    QTest::mouseClick(&Widget<QPushButton>("AboutButton"), Qt::LeftButton);
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_EQ(caption, "About Subnet Calculator");
    EXPECT_FALSE(about().isVisible());
    EXPECT_FALSE(AboutBox->Visible());
    EXPECT_FALSE(application.Terminated());
}

TEST_F(SubnetWindow, ExitEndsTheRunningProgram) {
    QTimer::singleShot(0, [&] { QTest::mouseClick(&Widget<QPushButton>("ExitButton"), Qt::LeftButton); });
    application.Run();  // returns only when the event loop has ended
    EXPECT_TRUE(application.Terminated());
}

TEST_F(SubnetWindow, TheCloseBoxEndsTheRunningProgram) {
    QTimer::singleShot(0, [&] { main().close(); });
    application.Run();
    EXPECT_TRUE(application.Terminated());
}

}  // namespace
