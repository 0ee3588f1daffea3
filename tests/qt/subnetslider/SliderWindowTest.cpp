// `subnetslider` in its real windows on the offscreen platform: the layout that its paints
// settle, a drag of an octet bar, the class and the check box, the disabled borrowed-bits bar,
// the help and about windows beside the main one, hints, colours, and the end of the program.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <bitset>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"
#include "tests/qt/ProgramWindows.h"

namespace {

using controls::TCheckBoxState;

// Long enough for the offscreen platform to deliver every paint that is due.
constexpr int kIdleMs = 300;
// How many such spells a settling layout may take, on a busy machine.
constexpr int kMostSpells = 20;

class SliderWindow : public ::testing::Test, public ProgramWindows {
protected:
    SliderWindow() : ProgramWindows(StartUp) {
        // Counts the runs of the main window's paint handler, FormPaint.
        Snform->OnPaint = [this, inner = Snform->OnPaint](controls::TObject& sender) {
            ++paints;
            inner(sender);
        };
        application.MainForm()->Show();
        main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return paints > 0; }));
        EXPECT_TRUE(Settles());
    }
    ~SliderWindow() override { EXPECT_EQ(platform.errors, std::vector<std::string>{}); }

    QWidget& help() const { return *windows[1]; }
    QWidget& about() const { return *windows[2]; }
    TSnform& f() const { return *Snform; }

    QString Text(const char* label) const { return Widget<QLabel>(label).text(); }
    QScrollBar& Bar(const char* name) const { return Widget<QScrollBar>(name); }
    QAbstractButton& ClassItem(int index) const {
        return *Widget<QGroupBox>("ClassSelect").findChildren<QAbstractButton*>()[index];
    }
    // The background a label fills itself with.
    QColor Background(const char* label) const {
        auto& w = Widget<QLabel>(label);
        EXPECT_TRUE(w.autoFillBackground()) << label;
        return w.palette().color(QPalette::Window);
    }
    QPoint ThumbCentre(const QScrollBar& bar) const {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar).center();
    }
    // Chooses an item of the menu bar with the mouse: the menu, then the item in its popup.
    void Choose(const char* menuCaption, const char* itemCaption) {
        auto& bar = *main().findChild<QMenuBar*>();
        QAction* menu = nullptr;
        for (QAction* a : bar.actions())
            if (a->text() == menuCaption) menu = a;
        ASSERT_NE(menu, nullptr) << menuCaption;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu).center());
        QMenu& popup = *menu->menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isVisible(); })) << menuCaption;
        QAction* item = nullptr;
        for (QAction* a : popup.actions())
            if (a->text() == itemCaption) item = a;
        ASSERT_NE(item, nullptr) << itemCaption;
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(item).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup.isVisible(); }));
    }
    // The paints that processing events for a while brings.
    int PaintsWhileIdle() {
        const int before = paints;
        QTest::qWait(kIdleMs);
        return paints - before;
    }
    // Paints until a spell of processing events brings none.
    bool Settles() {
        for (int spell = 0; spell < kMostSpells; ++spell)
            if (PaintsWhileIdle() == 0) return true;
        return false;
    }
    // A change that repaints the window: the paints come, and then they stop.
    bool RepaintsAndSettles() {
        const int before = paints;
        return QTest::qWaitFor([&] { return paints > before; }) && Settles();
    }

    int paints = 0;
};

TEST_F(SliderWindow, OpensAt500By400WithItsMenusAndAFixedBorder) {
    EXPECT_EQ(main().windowTitle(), "Subnet Calculator");
    EXPECT_EQ(f().Width(), 500);
    EXPECT_EQ(f().Height(), 400);
    EXPECT_EQ(main().pos(), QPoint(211, 117));
    auto* bar = main().findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "File");
    EXPECT_EQ(bar->actions()[1]->text(), "Help");
    EXPECT_EQ(main().size(), QSize(f().ClientWidth(), f().ClientHeight() + bar->height()));
    // A single border: the user cannot size it; a minimise box and no maximise box.
    EXPECT_EQ(main().minimumSize(), main().maximumSize());
    const Qt::WindowFlags flags = main().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(help().isVisible());
    EXPECT_FALSE(about().isVisible());
}

TEST_F(SliderWindow, ThePaintsSettleTheLayoutForTheClassSelectAtItsFinalPlace) {
    EXPECT_EQ(f().ClassSelect->Left(), 377);
    EXPECT_EQ(f().ClassSelect->Top(), 4);
    EXPECT_EQ(f().Subnetted->Left(), 380);
    EXPECT_EQ(Widget("ClassSelect").geometry(), QRect(377, 4, 113, 129));
    EXPECT_EQ(Widget("Subnetted").pos(), QPoint(380, 168));
    // Laid out for ClassSelect at 377, in the model and in the widgets.
    EXPECT_EQ(Bar("FirstOctet").geometry(), QRect(1, 30, 94, 8));
    EXPECT_EQ(Bar("SecondOctet").geometry(), QRect(97, 30, 94, 8));
    EXPECT_EQ(Bar("thirdoctet").geometry(), QRect(193, 30, 90, 8));
    EXPECT_EQ(Bar("FourthOctet").geometry(), QRect(287, 30, 89, 8));
    EXPECT_EQ(Bar("BorrowedBits").geometry(), QRect(97, 193, 280, 8));
    EXPECT_EQ(Widget("snpanel").geometry(), QRect(0, 104, 377, 65));
    EXPECT_EQ(Widget("masklabel").x(), 188);
    EXPECT_EQ(Widget("sn1").geometry(), QRect(37, 20, 50, 13));
    EXPECT_EQ(Widget("sn4").geometry().right() + 1, 368);
    EXPECT_EQ(Widget("oct4bin").geometry().right() + 1, 368);
    EXPECT_EQ(Widget("oct1min").pos(), QPoint(4, 15));
    EXPECT_EQ(Widget("bmax").geometry().right() + 1, 374);
    // Every widget stands where its control does.
    for (const controls::TLabel* control : {f().oct1dec, f().oct2bin, f().sn3d, f().borrowed, f().masklabel})
        EXPECT_EQ(Widget(control->Name().c_str()).geometry(),
                  QRect(control->Left(), control->Top(), control->Width(), control->Height()))
            << control->Name();
}

TEST_F(SliderWindow, AShownIdleWindowRunsNoFurtherPaints) {
    EXPECT_GT(paints, 0);
    EXPECT_EQ(PaintsWhileIdle(), 0);
    EXPECT_EQ(PaintsWhileIdle(), 0);
    // New captions repaint the window, and only until the layout has caught up with them.
    f().FourthOctet->SetPosition(200);
    EXPECT_TRUE(RepaintsAndSettles());
    EXPECT_EQ(PaintsWhileIdle(), 0);
    QTest::mouseClick(&ClassItem(1), Qt::LeftButton, {}, QPoint(8, ClassItem(1).height() / 2));
    QTest::mouseClick(&Widget<QCheckBox>("Subnetted"), Qt::LeftButton);
    EXPECT_TRUE(RepaintsAndSettles());
    EXPECT_EQ(PaintsWhileIdle(), 0);
    EXPECT_EQ(f().ClassSelect->Left(), 377);
}

TEST_F(SliderWindow, DraggingTheFourthOctetFrom0To255ShowsEveryPositionOnTheWay) {
    QScrollBar& bar = Bar("FourthOctet");
    ASSERT_EQ(bar.value(), 0);
    ASSERT_EQ(bar.maximum(), 255);
    // What the handler saw, each time it ran: the position and the labels it had just written.
    struct Run {
        int position;
        std::string dec, bin;
    };
    std::vector<Run> runs;
    f().FourthOctet->OnChange = [this, &runs, inner = f().FourthOctet->OnChange](controls::TObject& sender) {
        inner(sender);
        runs.push_back({f().FourthOctet->Position(), f().oct4dec->Caption(), f().oct4bin->Caption()});
    };
    std::vector<int> thumbPositions;  // every position the thumb was dragged to
    QObject::connect(&bar, &QAbstractSlider::sliderMoved, [&](int p) { thumbPositions.push_back(p); });

    const QPoint start = ThumbCentre(bar);
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    int x = start.x();
    for (; x <= bar.width() + 8; ++x) QTest::mouseMove(&bar, QPoint(x, start.y()));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(x, start.y()));

    ASSERT_GE(runs.size(), 20u);
    ASSERT_EQ(runs.size(), thumbPositions.size());  // once for each new position, no more
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].position, thumbPositions[i]) << i;
        EXPECT_EQ(runs[i].dec, std::to_string(runs[i].position)) << i;
        EXPECT_EQ(runs[i].bin, std::bitset<8>(static_cast<unsigned>(runs[i].position)).to_string()) << i;
        if (i > 0) {
            EXPECT_GT(runs[i].position, runs[i - 1].position) << i;
        }
    }
    EXPECT_EQ(runs.back().position, 255);
    EXPECT_EQ(f().FourthOctet->Position(), 255);
    EXPECT_EQ(bar.value(), 255);
    EXPECT_EQ(Text("oct4dec"), "255");
    EXPECT_EQ(Text("oct4bin"), "11111111");
    EXPECT_EQ(Text("hostportion"), "0000000000000011111111");  // class /8 cuts after 2 bits
    EXPECT_TRUE(Settles());
    EXPECT_EQ(PaintsWhileIdle(), 0);
}

TEST_F(SliderWindow, ClickingAClassAndTheCheckBoxRecalculatesAndMovesTheBar) {
    QTest::mouseClick(&ClassItem(2), Qt::LeftButton, {}, QPoint(8, ClassItem(2).height() / 2));
    EXPECT_EQ(f().ClassSelect->ItemIndex(), 2);
    EXPECT_TRUE(ClassItem(2).isChecked());
    EXPECT_FALSE(ClassItem(0).isChecked());
    EXPECT_EQ(Text("oct1dec"), "192");
    EXPECT_EQ(Text("oct1min"), "192");
    EXPECT_EQ(Text("oct1max"), "223");
    EXPECT_EQ(Text("sn3d"), "255");
    EXPECT_EQ(Bar("FirstOctet").value(), 192);
    EXPECT_EQ(Bar("BorrowedBits").geometry(), QRect(287, 193, 90, 8));
    EXPECT_FALSE(Widget("Status").isVisible());

    auto& box = Widget<QCheckBox>("Subnetted");
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(f().Subnetted->State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(Bar("BorrowedBits").isEnabled());
    for (const char* shown : {"Status", "bmin", "bmax", "borrowed", "subnetportion", "hostportion", "thissubnet"})
        EXPECT_TRUE(Widget(shown).isVisible()) << shown;
    EXPECT_EQ(Text("sn4"), "11000000");
    EXPECT_EQ(Text("sn4d"), "192");
    EXPECT_EQ(Text("totalusablehostsno"), "124");
    EXPECT_EQ(Text("bmax"), "6");

    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(f().Subnetted->State(), TCheckBoxState::cbUnchecked);
    EXPECT_FALSE(Widget("Status").isVisible());
    EXPECT_FALSE(Bar("BorrowedBits").isEnabled());
    EXPECT_EQ(Text("sn4d"), "0");
}

TEST_F(SliderWindow, TheDisabledBorrowedBitsBarIgnoresInput) {
    QScrollBar& bar = Bar("BorrowedBits");
    ASSERT_FALSE(bar.isEnabled());
    int runs = 0;
    f().BorrowedBits->OnChange = [&runs, inner = f().BorrowedBits->OnChange](controls::TObject& sender) {
        ++runs;
        inner(sender);
    };
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 20, bar.height() / 2));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 2, bar.height() / 2));
    const QPoint thumb = ThumbCentre(bar);
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(&bar, thumb + QPoint(60, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(60, 0));
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_PageDown}) QTest::keyClick(&bar, key);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(f().BorrowedBits->Position(), 2);
    EXPECT_EQ(bar.value(), 2);

    // Once subnetting is on, the same click moves it.
    QTest::mouseClick(&Widget<QCheckBox>("Subnetted"), Qt::LeftButton);
    ASSERT_TRUE(bar.isEnabled());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 2, bar.height() / 2));
    EXPECT_EQ(f().BorrowedBits->Position(), 3);
    EXPECT_EQ(Text("borrowed"), " Bits Borrowed = 3");
    EXPECT_EQ(runs, 1);
}

TEST_F(SliderWindow, HintsShowAsToolTips) {
    EXPECT_EQ(Bar("FourthOctet").toolTip(), "Slide to change value of fourth octet");
    EXPECT_EQ(Widget("Subnetted").toolTip(), "Check to display subnet calculations");
    EXPECT_EQ(Widget("hostportion").toolTip(), "host portion");
    QScrollBar& bar = Bar("FirstOctet");
    QHelpEvent event(QEvent::ToolTip, QPoint(4, 4), bar.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&bar, &event);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "Slide to change first octet value");
    QToolTip::hideText();
}

TEST_F(SliderWindow, ThePortionsAndTheirLinesShowTheirCasesByColour) {
    const QColor window = main().palette().color(QPalette::Window);
    const QColor lightRed(255, 128, 128), aqua(0, 255, 255), yellow(255, 255, 0);
    QTest::mouseClick(&ClassItem(2), Qt::LeftButton, {}, QPoint(8, ClassItem(2).height() / 2));
    QTest::mouseClick(&Widget<QCheckBox>("Subnetted"), Qt::LeftButton);
    f().BorrowedBits->SetPosition(3);
    struct Case {
        int fourthOctet;
        QColor subnet, host;
        const char* hostLine;
    };
    for (const Case& c : {Case{64, window, aqua, "Network address "}, Case{95, window, yellow, "Broadcast address "},
                          Case{77, window, window, "Host number 13"}, Case{13, lightRed, window, "Host number 13"},
                          Case{255, lightRed, yellow, "Broadcast address "}}) {
        f().FourthOctet->SetPosition(c.fourthOctet);
        EXPECT_EQ(Background("subnetportion"), c.subnet) << c.fourthOctet;
        EXPECT_EQ(Background("thissubnet"), c.subnet) << c.fourthOctet;
        EXPECT_EQ(Background("hostportion"), c.host) << c.fourthOctet;
        EXPECT_EQ(Background("thishost"), c.host) << c.fourthOctet;
        EXPECT_EQ(Text("thishost"), c.hostLine) << c.fourthOctet;
        EXPECT_EQ(Widget("hostportion").geometry().right() + 1, 377) << c.fourthOctet;
        EXPECT_EQ(Widget("subnetportion").geometry().right() + 1 + 15, Widget("hostportion").x()) << c.fourthOctet;
    }
}

TEST_F(SliderWindow, HelpOpensBesideTheMainWindowWhichStaysUsable) {
    int helpShows = 0;
    BriefHelp->OnShow = [&helpShows](controls::TObject&) { ++helpShows; };
    Choose("Help", "Subnet Calculator");
    EXPECT_TRUE(help().isVisible());
    EXPECT_TRUE(help().isWindow());
    EXPECT_EQ(help().windowTitle(), "Subnet Calculator Help");
    EXPECT_EQ(help().windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Widget<QLabel>(help(), "Label10").text(), "the bottom of the window.");
    // The main window goes on taking input.
    QTest::keyClick(&Bar("SecondOctet"), Qt::Key_Right);
    EXPECT_EQ(Text("oct2dec"), "1");
    Choose("Help", "About");
    EXPECT_TRUE(about().isVisible());
    EXPECT_TRUE(help().isVisible());
    // Choosing it again while it is shown changes nothing.
    const QRect helpPlace = help().geometry();
    Choose("Help", "Subnet Calculator");
    EXPECT_EQ(helpShows, 1);
    EXPECT_EQ(help().geometry(), helpPlace);

    QTest::mouseClick(&Widget<QPushButton>(help(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(help().isVisible());
    EXPECT_FALSE(BriefHelp->Visible());
    EXPECT_TRUE(about().isVisible());
    EXPECT_TRUE(main().isVisible());
    QTest::mouseClick(&Widget<QPushButton>(about(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(about().isVisible());
    EXPECT_FALSE(application.Terminated());
}

TEST_F(SliderWindow, AWindowShownAgainKeepsItsPlaceAndSize) {
    Choose("Help", "Subnet Calculator");
    ASSERT_TRUE(help().isVisible());
    EXPECT_EQ(help().pos(), QPoint(200, 108));
    // The user moves and sizes it, then closes it by its close box.
    help().move(40, 50);
    help().resize(600, 420);
    QApplication::processEvents();
    help().close();
    EXPECT_FALSE(help().isVisible());
    EXPECT_FALSE(BriefHelp->Visible());
    EXPECT_FALSE(application.Terminated());
    Choose("Help", "Subnet Calculator");
    EXPECT_TRUE(help().isVisible());
    EXPECT_EQ(help().pos(), QPoint(40, 50));
    EXPECT_EQ(help().size(), QSize(600, 420));

    // The same after its "Close" button.
    help().move(70, 90);
    QApplication::processEvents();
    QTest::mouseClick(&Widget<QPushButton>(help(), "Button1"), Qt::LeftButton);
    Choose("Help", "Subnet Calculator");
    EXPECT_EQ(help().pos(), QPoint(70, 90));
    EXPECT_EQ(help().size(), QSize(600, 420));
}

TEST_F(SliderWindow, ExitEndsTheRunningProgramWithBothSecondaryWindowsOpen) {
    QTimer::singleShot(0, [&] {
        Choose("Help", "Subnet Calculator");
        Choose("Help", "About");
        EXPECT_TRUE(help().isVisible());
        EXPECT_TRUE(about().isVisible());
        Choose("File", "Exit");
    });
    application.Run();  // returns only when the event loop has ended
    EXPECT_TRUE(application.Terminated());
}

TEST_F(SliderWindow, TheCloseBoxEndsTheRunningProgramWithTheHelpOpen) {
    QTimer::singleShot(0, [&] {
        Choose("Help", "Subnet Calculator");
        main().close();
    });
    application.Run();
    EXPECT_TRUE(application.Terminated());
}

}  // namespace
