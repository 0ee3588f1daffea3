// `subnetslider` in its real windows on the offscreen platform. The cases a user can see in any
// binding (the layout, the class and the check box, the disabled borrowed-bits bar, keys, hints,
// colours, the help and about windows beside the main one, the end of the program) are the
// table tests/cases/slider-window.json, which the browser test runs too; here also what only Qt
// shows: the window's flags, its paints settling, every position of a drag, tool tips, sizes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <bitset>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "practice/SliderTask.h"
#include "practice/Texts.h"
#include "subnetslider/PracticeMode.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"
#include "tests/qt/CaseSteps.h"
#include "tests/qt/ProgramWindows.h"

// Readable failures of the table's cases.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}
// These overloads stand in the global namespace, beside the Qt types they print, because
// GoogleTest finds PrintTo by argument-dependent lookup. Moved into the unnamed namespace below,
// they would not be found that way and failures would print raw bytes or another fallback.
void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ", " << p.y(); }
void PrintTo(const QColor& color, std::ostream* os) { *os << color.name().toStdString(); }
// A table case prints as its name alone, so a failing parameter does not put its whole list of
// steps into the report.
void PrintTo(const QJsonObject& c, std::ostream* os) { *os << c["name"].toString().toStdString(); }

namespace {

using controls::TCheckBoxState;

// Long enough for the offscreen platform to deliver every paint that is due.
constexpr int kIdleMs = 300;
// How many such spells a settling layout may take, on a busy machine.
constexpr int kMostSpells = 20;

class SliderWindow : public ::testing::Test, public ProgramWindows {
protected:
    // The paint counter goes in before the window is shown, so the first paint is counted too. The
    // capture copies the old handler before the assignment replaces it, and the wrapper calls that
    // copy, so the program paints as before. A test body begins only after a paint has come and a
    // whole idle spell has passed without another, or with a failure already recorded.
    SliderWindow() : ProgramWindows(StartUp) {
        // Counts the runs of the main window's paint handler, FormPaint.
        Snform->OnPaint = [this, inner = Snform->OnPaint](controls::TObject& sender) {
            ++paints;
            inner(sender);
        };
        application.MainForm()->Show();
        // QApplication::focusWidget gives a widget only while one of the program's windows is
        // active, and key steps without a target rely on it.
        main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return paints > 0; }));
        EXPECT_TRUE(Settles());
    }
    // Errors gathered during the test fail it here, even if its body made no check of them.
    ~SliderWindow() override { EXPECT_EQ(platform.errors, std::vector<std::string>{}); }

    // The accessors rest on the order of the window list: the help window is entry 1 and the about
    // window entry 2.
    QWidget& help() const { return *windows[1]; }
    QWidget& about() const { return *windows[2]; }
    TSnform& f() const { return *Snform; }

    QString Text(const char* label) const { return Widget<QLabel>(label).text(); }
    QScrollBar& Bar(const char* name) const { return Widget<QScrollBar>(name); }
    QAbstractButton& ClassItem(int index) const {
        return *Widget<QGroupBox>("ClassSelect").findChildren<QAbstractButton*>()[index];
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
    // A click on a window that is not in front brings it to the front with the keyboard first,
    // as the window system does; the offscreen platform has no window manager to do it.
    static void BringToFront(QWidget& widget) {
        QWidget& window = *widget.window();
        if (window.isActiveWindow()) return;
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
    }
    // Chooses an item of the menu bar with the mouse: the menu, then the item in its popup.
    void Choose(const char* menuCaption, const char* itemCaption) {
        BringToFront(main());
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

    // Runs of FormPaint since the fixture was built. It only grows, so tests compare two readings.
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
    // QWidget's size leaves out the window frame but includes the menu bar, which the form's
    // client height does not count; hence the bar's height is added.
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

// A press outside the open menu, as the window system hands it to the window, only closes the
// menu: the radio item under it is not chosen and the focus stays where it was. The next press
// chooses it.
TEST_F(SliderWindow, APressOutsideTheOpenMenuOnlyClosesIt) {
    BringToFront(main());
    QWidget* focused = QApplication::focusWidget();
    const controls::TWinControl* activeBefore = f().ActiveControl();
    const int classBefore = f().ClassSelect->ItemIndex();
    const int target = classBefore == 2 ? 1 : 2;
    QAbstractButton& item = ClassItem(target);
    QWindow& window = *main().windowHandle();
    const QPoint at = item.mapTo(&main(), item.rect().center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    ASSERT_TRUE(f().Menu()->Active());
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    QTest::qWait(50);
    EXPECT_FALSE(f().Menu()->Active());
    EXPECT_EQ(f().ClassSelect->ItemIndex(), classBefore);
    EXPECT_FALSE(item.isChecked());
    EXPECT_EQ(f().ActiveControl(), activeBefore);
    // The window system gives the window back the keyboard once the menu's popup is gone.
    main().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main(); }));
    EXPECT_EQ(QApplication::focusWidget(), focused);
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f().ClassSelect->ItemIndex() == target; }));
}

TEST_F(SliderWindow, TheModelHoldsTheSettledLayoutAndEveryWidgetStandsWhereItsControlDoes) {
    EXPECT_EQ(f().ClassSelect->Left(), 377);
    EXPECT_EQ(f().ClassSelect->Top(), 4);
    EXPECT_EQ(f().Subnetted->Left(), 380);
    for (const controls::TLabel* control : {f().oct1dec, f().oct2bin, f().sn3d, f().borrowed, f().masklabel})
        EXPECT_EQ(Widget(control->Name().c_str()).geometry(),
                  QRect(control->Left(), control->Top(), control->Width(), control->Height()))
            << control->Name();
    for (int i = 0; i < f().ClassSelect->Count(); ++i) {
        const controls::TRect r = f().ClassSelect->ItemBounds(i);
        EXPECT_EQ(ClassItem(i).geometry(), QRect(r.Left, r.Top, r.Width, r.Height)) << "class item " << i;
    }
}

// A click on a bar's arrow gives the bar the keyboard, as Tab does.
TEST_F(SliderWindow, AClickOnABarGivesItTheFocus) {
    QScrollBar& bar = Bar("SecondOctet");
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
    EXPECT_EQ(f().SecondOctet->Position(), 1);
    EXPECT_EQ(f().ActiveControl(), f().SecondOctet);
    EXPECT_EQ(QApplication::focusWidget(), &bar);
}

TEST_F(SliderWindow, AShownIdleWindowRunsNoFurtherPaints) {
    // Without this check a counter that was never hooked up would stay at 0 and let the idle
    // checks below pass.
    EXPECT_GT(paints, 0);
    EXPECT_EQ(PaintsWhileIdle(), 0);
    EXPECT_EQ(PaintsWhileIdle(), 0);
    // New captions repaint the window, and only until the layout has caught up with them.
    f().FourthOctet->SetPosition(200);
    EXPECT_TRUE(RepaintsAndSettles());
    EXPECT_EQ(PaintsWhileIdle(), 0);
    // The click lands near the left end, where a radio button has its mark; the middle of an item
    // wider than its text might not take it.
    QTest::mouseClick(&ClassItem(1), Qt::LeftButton, {}, QPoint(8, ClassItem(1).height() / 2));
    QTest::mouseClick(&Widget<QCheckBox>("Subnetted"), Qt::LeftButton);
    // Both clicks come before the wait, so the class change and the check box have to settle
    // together.
    EXPECT_TRUE(RepaintsAndSettles());
    EXPECT_EQ(PaintsWhileIdle(), 0);
    // The group box is back at its opening place: repeated layout passes have not made it drift.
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
    const QPoint start = ThumbCentre(bar);
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    int x = start.x();
    for (; x <= bar.width() + 8; ++x) QTest::mouseMove(&bar, QPoint(x, start.y()));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(x, start.y()));

    // A new position for every pixel of the thumb's travel (the range is longer), each once.
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(f().FourthOctet->Layout().Travel()));
    ASSERT_GE(runs.size(), 20u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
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

// The bar's context menu moves it through the program: the labels show the new place, and the
// next arrow key steps on from there.
TEST_F(SliderWindow, ScrollHereFromTheContextMenuMovesTheOctetThroughTheProgram) {
    QScrollBar& bar = Bar("FourthOctet");
    const QPoint middle = bar.rect().center();
    // The context menu runs an event loop of its own, so sendEvent below does not return while it
    // is open. The timer has to be set beforehand, and it fires inside that loop to work the menu.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            if (action->text().remove('&') == "Scroll here") menu->setActiveAction(action);
        // Escape closes the menu when the entry was not found. The menu would otherwise stay open
        // and the test would hang instead of failing on the position.
        QTest::keyClick(menu, menu->activeAction() ? Qt::Key_Return : Qt::Key_Escape);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, bar.mapToGlobal(middle));
    QApplication::sendEvent(&bar, &event);
    const int position = f().FourthOctet->Position();
    EXPECT_GT(position, 0);  // where exactly is Qt's reckoning of the pixel
    EXPECT_LT(position, 255);
    EXPECT_EQ(bar.value(), position);
    EXPECT_EQ(Text("oct4dec"), QString::number(position));
    EXPECT_EQ(Text("oct4bin"), QString::fromStdString(std::bitset<8>(static_cast<unsigned>(position)).to_string()));

    bar.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&bar, Qt::Key_Left);
    EXPECT_EQ(f().FourthOctet->Position(), position - 1);
    EXPECT_EQ(bar.value(), position - 1);
    EXPECT_EQ(Text("oct4dec"), QString::number(position - 1));
}

// Qt's own key events as a keyboard makes them: a held Space comes again with isAutoRepeat and
// toggles the check box only once; Backtab, which some keyboards send without Shift, goes back.
TEST_F(SliderWindow, AHeldSpaceTogglesOnceAndBacktabGoesBackWithOrWithoutShift) {
    auto& box = Widget<QCheckBox>("Subnetted");
    box.setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(f().ActiveControl(), f().Subnetted);
    for (const bool repeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", repeat);
        QApplication::sendEvent(&box, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&box, &release);
    EXPECT_EQ(f().Subnetted->State(), TCheckBoxState::cbChecked);

    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers()}) {
        box.setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(f().ActiveControl(), f().Subnetted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, modifiers);
        EXPECT_EQ(f().ActiveControl(), f().BorrowedBits) << (modifiers ? "Shift+Backtab" : "Backtab");
    }
}

// Practice from the File menu by the keyboard alone: the strip shows under the window with the
// task, Tab reaches its buttons after the window's controls, Check says its verdict once, and
// Stop gives back the window at its size.
TEST_F(SliderWindow, PracticeByTheKeyboardShowsTheStripAndChecksOnce) {
    BringToFront(main());
    const QSize designed = main().size();
    EXPECT_FALSE(Widget("PracticePanel").isVisible());
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Down, Qt::Key_Return}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Widget("PracticePanel").isVisible(); }));
    EXPECT_EQ(Text("TaskLabel").toStdString(), practice::TaskSentence(f().Practice->Task()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return main().height() == designed.height() + f().PracticePanel->Height(); }));
    EXPECT_EQ(main().width(), designed.width());
    const QRect strip(Widget("PracticePanel").mapTo(&main(), QPoint()), Widget("PracticePanel").size());
    EXPECT_TRUE(main().rect().contains(strip));

    // After the last of the window's controls, and round to the first.
    Widget("Subnetted").setFocus(Qt::TabFocusReason);
    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(FocusedControl());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"CheckButton", "ShowAnswerButton", "NextButton", "StopButton",
                                                 "FirstOctet"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);

    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(FocusedControl(), "CheckButton");
    platform.announced.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(platform.announced.size(), 1u);
    EXPECT_EQ(Text("VerdictLabel").toStdString(), platform.announced[0]);
    EXPECT_NE(platform.announced[0], practice::texts::kSliderRight);
    EXPECT_EQ(Text("ScoreLabel"), "Score: 0/1");

    Widget("StopButton").setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Widget("PracticePanel").isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return main().size() == designed; }));
    EXPECT_FALSE(FocusedControl().empty());
}

// The same by the mouse: Show answer sets the bars to the answer, and Check then says so once.
TEST_F(SliderWindow, PracticeByTheMouseShowsTheAnswerOnTheBars) {
    Choose("File", "Practice");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Widget("PracticePanel").isVisible(); }));
    const auto answer = practice::AnswerOf(f().Practice->Task());
    QTest::mouseClick(&Widget("ShowAnswerButton"), Qt::LeftButton);
    EXPECT_EQ(Bar("FirstOctet").value(), answer.octets[0]);
    EXPECT_EQ(Bar("FourthOctet").value(), answer.octets[3]);
    EXPECT_EQ(Text("oct4dec"), QString::number(answer.octets[3]));
    platform.announced.clear();
    QTest::mouseClick(&Widget("CheckButton"), Qt::LeftButton);
    EXPECT_EQ(platform.announced, std::vector<std::string>{std::string(practice::texts::kSliderRight)});
    EXPECT_EQ(Text("VerdictLabel").toStdString(), practice::texts::kSliderRight);
    EXPECT_EQ(Text("ScoreLabel"), "Score: 1/1");
}

TEST_F(SliderWindow, AHintShowsInAToolTipWhenTheMouseRests) {
    QScrollBar& bar = Bar("FirstOctet");
    // The tool tip event is sent by hand, so the test does not depend on the delay before a
    // resting mouse brings the tip.
    QHelpEvent event(QEvent::ToolTip, QPoint(4, 4), bar.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&bar, &event);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "Slide to change first octet value");
    // The tip belongs to the whole application and not to this window, so it is taken down before
    // the next test.
    QToolTip::hideText();
}

TEST_F(SliderWindow, AWindowShownAgainKeepsTheSizeTheUserGaveIt) {
    Choose("Help", "Subnet Calculator");
    help().resize(600, 420);
    // Lets the program handle the resize before the window closes.
    QApplication::processEvents();
    help().close();
    Choose("Help", "Subnet Calculator");
    EXPECT_EQ(help().size(), QSize(600, 420));
    // The second closing goes through the window's own button, the first through close(), so both
    // ways must keep the size.
    QTest::mouseClick(&Widget<QPushButton>(help(), "Button1"), Qt::LeftButton);
    Choose("Help", "Subnet Calculator");
    EXPECT_EQ(help().size(), QSize(600, 420));
}

const CaseWords kWords{
    .actions = {{"click", {"item", "part", "form"}},
                {"drag", {"by", "form"}},
                {"key", {"on", "times", "form"}},
                {"menu", {}},
                {"moveWindow", {"to"}},
                {"closeBox", {}},
                {"expect", {"form"}}},
    .checks = {"text", "caption", "position", "enabled", "visible", "checked", "itemIndex", "hint", "geometry", "place",
               "right", "gap", "background", "focus", "modal", "front", "ended"},
    .skipped = {},
};

// The cases of tests/cases/slider-window.json, which the browser test runs on the web page too.
// The case's language is chosen before the windows are made, as a program's start-up does.
class SliderWindowCase : private CaseLanguage, public SliderWindow, public ::testing::WithParamInterface<QJsonObject> {
protected:
    SliderWindowCase() : CaseLanguage(GetParam()) {}

    QWidget& Window(const QString& form) const {
        for (const auto& w : windows)
            if (w->objectName() == form) return *w;
        throw std::logic_error("no window named " + form.toStdString());
    }
    bool IsWindow(const QString& name) const {
        for (const auto& w : windows)
            if (w->objectName() == name) return true;
        return false;
    }
    // A window by its name, or else a control.
    QWidget& Shape(const QJsonObject& step, const QString& name) const {
        return IsWindow(name) ? Window(name) : Control(step, name);
    }
    // A control's widget, in the step's window if it names one.
    template <class W = QWidget>
    W& Control(const QJsonObject& step, const QString& name) const {
        return step.contains("form") ? Widget<W>(Window(step["form"].toString()), name) : Widget<W>(name);
    }
    QRect BarPart(const QScrollBar& bar, QStyle::SubControl part) const {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    }
    static Qt::Key KeyNamed(const QString& name) {
        static const std::map<QString, Qt::Key> keys = {
            {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},       {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down},     {"Home", Qt::Key_Home},         {"End", Qt::Key_End},
            {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}, {"Space", Qt::Key_Space},
            {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape},     {"Tab", Qt::Key_Tab}};
        const auto found = keys.find(name);
        if (found == keys.end()) throw std::logic_error("no key named " + name.toStdString());
        return found->second;
    }
    QColor ColourNamed(const QString& name) const {
        if (name == "window") return main().palette().color(QPalette::Window);
        static const QJsonObject colours = Cases()["colours"].toObject();
        return QColor(colours[name].toString());
    }

    void Act(const QJsonObject& step) {
        if (step.contains("click")) {
            const QString name = step["click"].toString();
            BringToFront(Control(step, name));
            if (step.contains("item")) {
                QAbstractButton& item = *Control(step, name).findChildren<QAbstractButton*>()[step["item"].toInt()];
                QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(8, item.height() / 2));
            } else if (step.contains("part")) {
                auto& bar = Control<QScrollBar>(step, name);
                const auto part =
                    step["part"].toString() == "addLine" ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarAddPage;
                QTest::mouseClick(&bar, Qt::LeftButton, {}, BarPart(bar, part).center());
            } else {
                QTest::mouseClick(&Control(step, name), Qt::LeftButton);
            }
        } else if (step.contains("drag")) {
            auto& bar = Control<QScrollBar>(step, step["drag"].toString());
            BringToFront(bar);
            const QPoint thumb = BarPart(bar, QStyle::SC_ScrollBarSlider).center();
            const QPoint end = thumb + QPoint(step["by"].toInt(), 0);
            QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
            QTest::mouseMove(&bar, end);
            QTest::mouseRelease(&bar, Qt::LeftButton, {}, end);
        } else if (step.contains("key")) {
            QWidget* target = step.contains("on") ? &Control(step, step["on"].toString()) : QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no control has the focus";
            for (int i = 0; i < step["times"].toInt(1); ++i) QTest::keyClick(target, KeyNamed(step["key"].toString()));
        } else if (step.contains("menu")) {
            const QJsonArray path = step["menu"].toArray();
            Choose(qPrintable(path[0].toString()), qPrintable(path[1].toString()));
        } else if (step.contains("moveWindow")) {
            const QJsonArray to = step["to"].toArray();
            Window(step["moveWindow"].toString()).move(to[0].toInt(), to[1].toInt());
            QApplication::processEvents();
        } else if (step.contains("closeBox")) {
            Window(step["closeBox"].toString()).close();
        } else {
            FAIL() << "no action in " << QJsonDocument(step).toJson().toStdString();
        }
    }

    // A window's name: that window modal; false: none is.
    void CheckModal(const QJsonValue& expected) const {
        if (expected.isString()) {
            EXPECT_EQ(QApplication::activeModalWidget(), &Window(expected.toString()));
            return;
        }
        // Compared as a JSON value, since toBool would also turn null, a number or a list into
        // false and let a mistaken entry through.
        EXPECT_EQ(expected, QJsonValue(false)) << "modal takes a window's name or false";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // A hidden window is never the active modal one, so the modality of each window is looked
        // at as well.
        for (const auto& w : windows) {
            EXPECT_EQ(w->windowModality(), Qt::NonModal) << w->objectName().toStdString();
        }
    }

    void Check(const QJsonObject& step) {
        const QJsonObject e = step["expect"].toObject();
        const auto each = [&](const char* what, auto check) {
            const QJsonObject items = e[what].toObject();
            for (auto it = items.begin(); it != items.end(); ++it) {
                SCOPED_TRACE(std::string(what) + " of " + it.key().toStdString());
                check(it.key(), it.value());
            }
        };
        const auto rect = [](const QJsonValue& v) {
            const QJsonArray a = v.toArray();
            return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        };
        each("text", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Control<QLabel>(step, n).text().toStdString(), v.toString().toStdString());
        });
        each("position", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Control<QScrollBar>(step, n).value(), v.toInt());
        });
        each("enabled",
             [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(Control(step, n).isEnabled(), v.toBool()); });
        each("visible",
             [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(Shape(step, n).isVisible(), v.toBool()); });
        each("checked", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Control<QAbstractButton>(step, n).isChecked(), v.toBool());
        });
        each("itemIndex", [&](const QString& n, const QJsonValue& v) {
            const auto items = Control(step, n).findChildren<QAbstractButton*>();
            for (int i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->isChecked(), i == v.toInt()) << i;
        });
        each("hint", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Control(step, n).toolTip().toStdString(), v.toString().toStdString());
        });
        each("geometry",
             [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(Control(step, n).geometry(), rect(v)); });
        each("place", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Shape(step, n).pos(), QPoint(v.toArray()[0].toInt(), v.toArray()[1].toInt()));
        });
        each("right", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Control(step, n).geometry().right() + 1, v.toInt());
        });
        for (const QJsonValue& gap : e["gap"].toArray()) {
            const QJsonArray g = gap.toArray();
            EXPECT_EQ(Control(step, g[0].toString()).geometry().right() + 1 + g[2].toInt(),
                      Control(step, g[1].toString()).x())
                << g[0].toString().toStdString() << " to " << g[1].toString().toStdString();
        }
        each("background", [&](const QString& n, const QJsonValue& v) {
            auto& label = Control<QLabel>(step, n);
            EXPECT_TRUE(label.autoFillBackground());
            EXPECT_EQ(label.palette().color(QPalette::Window), ColourNamed(v.toString())) << v.toString().toStdString();
        });
        each("caption", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Window(n).windowTitle().toStdString(), v.toString().toStdString());
        });
        // The window in front has the keyboard; Qt turns to it once its events are handled, before
        // the focus is checked.
        if (e.contains("front")) {
            QWidget& window = Window(e["front"].toString());
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
                << "in front: " << qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none");
        }
        if (e.contains("focus")) {
            EXPECT_EQ(FocusedControl(), e["focus"].toString().toStdString());
        }
        if (e.contains("modal")) CheckModal(e["modal"]);
        if (e.contains("ended")) {
            EXPECT_EQ(application.Terminated(), e["ended"].toBool());
        }
    }

    // Goes through all the steps before answering, so one run reports every fault of a case, with
    // steps counted from 1.
    static bool WordsKnown(const QJsonArray& steps) {
        bool known = true;
        for (qsizetype i = 0; i < steps.size(); ++i)
            for (const QString& fault : StepFaults(steps[i].toObject(), kWords)) {
                ADD_FAILURE() << "step " << i + 1 << ": " << fault.toStdString();
                known = false;
            }
        return known;
    }

    // A failed check or action does not stop the list: the later steps still run, and their
    // failures may follow from the first. Each call counts from step 1 anew, so the closing
    // expectation of a case that ends the program is traced as step 1.
    void Run(const QJsonArray& steps) {
        for (int i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const QJsonObject step = steps[i].toObject();
            if (step.contains("expect"))
                Check(step);
            else
                Act(step);
        }
    }

public:
    static QJsonObject Cases() {
        // The macro must be a string literal, as it is joined to the message below.
        QFile file(SLIDER_WINDOW_CASES);
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " SLIDER_WINDOW_CASES);
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // Called while the tests are being registered, before a fixture or the program exists; hence
    // it is static and public.
    static std::vector<QJsonObject> All() {
        std::vector<QJsonObject> all;
        for (const QJsonValue& c : Cases()["cases"].toArray()) all.push_back(c.toObject());
        return all;
    }
};

TEST_P(SliderWindowCase, Runs) {
    const QJsonArray steps = GetParam()["steps"].toArray();
    if (!WordsKnown(steps)) return;
    // Only a last step that expects ended to be true takes the second path. A case that expects
    // false there, or does not mention it, runs without the event loop.
    if (!steps.last()["expect"]["ended"].toBool()) {
        Run(steps);
        return;
    }
    // The program ends only from within its running event loop: the steps run inside it.
    QJsonArray before = steps;
    before.removeLast();
    // Queued before the loop starts, so the steps run on one of its first turns.
    QTimer::singleShot(0, [&] { Run(before); });
    application.Run();  // returns only when the event loop has ended
    Run(QJsonArray{steps.last()});
}

// A word misspelt or out of place fails the case before it runs, rather than checking nothing.
TEST(SliderWindowWords, AStepMustBeOneActionOrExpectInWordsTheRunnerKnows) {
    // Covers a misspelt action, a misspelt companion word, a companion of another action, two
    // actions at once, two unknown checks, a companion with no action, and an empty step.
    for (const char* bad : {
             R"({"clik": "Subnetted"})",
             R"({"key": "Right", "on": "SecondOctet", "tims": 3})",
             R"({"drag": "BorrowedBits", "part": "addLine"})",
             R"({"click": "Subnetted", "menu": ["File", "Exit"]})",
             R"({"expect": {"txt": {"oct2dec": "3"}}})",
             R"({"expect": {"shown": {"BriefHelp": true}}})",
             R"({"on": "SecondOctet"})",
             R"({})",
         })
        EXPECT_FALSE(StepFaults(QJsonDocument::fromJson(bad).object(), kWords).isEmpty()) << bad;
    // The counterpart: without accepted steps, a checker that refused everything would pass this
    // test.
    for (const char* good : {
             R"({"key": "Right", "on": "SecondOctet", "times": 3})",
             R"({"expect": {"text": {"Label10": "x"}, "modal": false}, "form": "BriefHelp"})",
         })
        EXPECT_EQ(StepFaults(QJsonDocument::fromJson(good).object(), kWords), QStringList()) << good;
}

INSTANTIATE_TEST_SUITE_P(Table, SliderWindowCase, ::testing::ValuesIn(SliderWindowCase::All()),
                         [](const ::testing::TestParamInfo<QJsonObject>& c) {
                             // The case's name becomes part of the test's name, so it must be
                             // unique in the table and made of letters, digits and underscores, as
                             // GoogleTest requires.
                             return c.param["name"].toString().toStdString();
                         });

}  // namespace
