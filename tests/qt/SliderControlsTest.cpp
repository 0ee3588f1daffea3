// The second program's controls in real widgets: a scroll bar, a radio group, a check box and a
// menu bar, each taking the user's input through the model and showing what the model holds.

#include <QAbstractButton>
#include <QPointingDevice>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "TestBed.h"
#include "controls/CheckBox.h"
#include "controls/RadioGroup.h"
#include "controls/Repeat.h"
#include "controls/ScrollBar.h"

namespace testbed {
namespace {

// Sends made-up key, mouse and touch events to real Qt widgets and checks that the model, the
// handlers and the widgets agree afterwards. SliderForm holds the model's controls, and its
// handlers log what they see into its own vectors and counters, so a test can tell how often a
// change was raised as well as where it ended. The SliderControls fixture creates the form, builds
// Qt windows from it, and then shows and activates the window before a test body runs. Its
// accessors look the widgets up by the names given to the controls. The last test stands outside
// the fixture because it needs the form shown before its window is built.
class SliderForm : public TForm {
public:
    explicit SliderForm(TApplication& application) : TForm("Slider", application) {
        TMainMenu& menu = CreateMenu("Menu");
        TMenuItem& file = menu.Items().Add("File1", "File");
        file.Add("Exit1", "Exit").OnClick = [this](TObject&) { ++exits; };
        menu.Items().Add("Help1", "Help").Add("About1", "About");
        SetBorderStyle(TFormBorderStyle::bsSingle);
        // The client size leaves out the menu bar: the menu test expects the window to be 200 plus
        // the bar's height tall.
        SetClientSize(400, 200);
        // Tests rely on this width of 200: the trough of 166, the press at x = 150 and the drag
        // distances all change meaning if it does.
        Octet.SetBounds(8, 8, 200, 17);
        Octet.OnChange = [this](TObject&) { positions.push_back(Octet.Position()); };
        Class.SetBounds(220, 8, 113, 129);
        Class.SetCaption("Select network class");
        Class.SetItems({"/8", "/16", "/24"});
        Class.OnClick = [this](TObject&) { indexes.push_back(Class.ItemIndex()); };
        Subnetted.SetBounds(8, 40, 81, 17);
        Subnetted.SetCaption("Subnetted");
        Subnetted.OnClick = [this](TObject&) { ++clicks; };
    }

    // These initializers run before the constructor's body, which can therefore set the controls
    // up. The Tab test expects the focus to visit them in this order.
    TScrollBar& Octet = Add<TScrollBar>("Octet");
    TRadioGroup& Class = Add<TRadioGroup>("Class");
    TCheckBox& Subnetted = Add<TCheckBox>("Subnetted");
    std::vector<int> positions;  // seen by Octet's handler
    std::vector<int> indexes;    // seen by Class's handler
    int clicks = 0;
    int exits = 0;
};

class SliderControls : public ::testing::Test {
protected:
    // The order matters: CreateForm fills in the form pointer, BuildWindows needs the form to
    // exist, and focus and key tests need an active window. EXPECT is used because the ASSERT
    // macros return from the function, which a constructor does not allow.
    SliderControls() {
        application.CreateForm(form);
        windows = qt::BuildWindows(application);
        form->Show();
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    QWidget& window() const { return *windows[0]; }
    QScrollBar& Bar() const { return *window().findChild<QScrollBar*>("Octet"); }
    // Relies on the group box listing its buttons in item order, which the radio group test checks
    // through the text of item 2. The index is not checked, so it must be 0 to 2 here.
    QAbstractButton& Item(int index) const {
        return *window().findChild<QGroupBox*>("Class")->findChildren<QAbstractButton*>()[index];
    }
    QCheckBox& Box() const { return *window().findChild<QCheckBox*>("Subnetted"); }
    // Fills a style option by hand from the bar's present state, since the widget's own
    // initStyleOption is protected, and asks the style for the thumb's rectangle. The point is in
    // the bar's coordinates and holds only until the thumb moves, so take it before a drag starts.
    QPoint ThumbCentre() const {
        QStyleOptionSlider option;
        option.initFrom(&Bar());
        option.orientation = Bar().orientation();
        option.minimum = Bar().minimum();
        option.maximum = Bar().maximum();
        option.sliderPosition = Bar().sliderPosition();
        option.sliderValue = Bar().value();
        option.pageStep = Bar().pageStep();
        option.singleStep = Bar().singleStep();
        return Bar().style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &Bar()).center();
    }

    // Members are destroyed in reverse order, so the windows go before the application whose form
    // they show, and the application before its platform.
    RecordingPlatform platform;
    TApplication application{platform};
    SliderForm* form = nullptr;
    std::vector<std::unique_ptr<qt::QtForm>> windows;
};

TEST_F(SliderControls, ScrollBarKeysStepThroughTheModel) {
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Right, Qt::Key_Home, Qt::Key_Left}) {
        QTest::keyClick(&Bar(), key);
        EXPECT_EQ(Bar().value(), form->Octet.Position());
    }
    // Five keys give three changes: Right goes 0 to 1, End to 100, and Home back to 0. Right at
    // 100 and Left at 0 move nothing and must not raise OnChange.
    EXPECT_EQ(form->positions, (std::vector<int>{1, 100, 0}));
}

TEST_F(SliderControls, DraggingTheThumbRaisesOnChangeForEveryPosition) {
    const QPoint start = ThumbCentre();
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, start);
    for (int dx = 4; dx <= 40; dx += 4) QTest::mouseMove(&Bar(), start + QPoint(dx, 0));
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, start + QPoint(40, 0));
    // The drag makes ten moves of 4 pixels. The lower bound asks for a run of changes during the
    // drag, not one at the release, without fixing how pixels map to positions.
    ASSERT_GE(form->positions.size(), 5u);
    EXPECT_TRUE(std::is_sorted(form->positions.begin(), form->positions.end()));
    EXPECT_EQ(Bar().value(), form->Octet.Position());
    EXPECT_EQ(form->positions.back(), form->Octet.Position());
}

// The style's middle button puts the thumb under the pointer and drags it from there: Qt's own
// drag, which reaches the model's bar as a move of its thumb.
TEST_F(SliderControls, AMiddleButtonDragMovesTheModelsThumb) {
    if (!Bar().style()->styleHint(QStyle::SH_ScrollBar_MiddleClickAbsolutePosition, nullptr, &Bar()))
        GTEST_SKIP() << "the style has no middle-button drag";
    // Starts 60 pixels to the right of the thumb's centre, so the thumb has to jump to the pointer
    // before it can be dragged.
    const QPoint start = ThumbCentre() + QPoint(60, 0);
    QTest::mousePress(&Bar(), Qt::MiddleButton, {}, start);
    for (int dx = 4; dx <= 20; dx += 4) QTest::mouseMove(&Bar(), start + QPoint(dx, 0));
    QTest::mouseRelease(&Bar(), Qt::MiddleButton, {}, start + QPoint(20, 0));
    ASSERT_FALSE(form->positions.empty());
    EXPECT_GT(form->positions.back(), 0);
    EXPECT_EQ(Bar().value(), form->Octet.Position());
    EXPECT_EQ(Bar().sliderPosition(), form->Octet.Position());
}

// The style draws the parts, and finds the one under a press, where the model lays them out.
TEST_F(SliderControls, TheBarsPartsStandWhereTheModelLaysThemOut) {
    // The option gets neither range nor position, so the rectangles can follow the cases below
    // only if the style takes them from the bar it is passed.
    QStyleOptionSlider option;
    option.initFrom(&Bar());
    const auto rect = [&](QStyle::SubControl part) {
        return Bar().style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &Bar());
    };
    // Both ends and a middle position with a page of 1, then the same middle position with a page
    // of 40, which makes the thumb longer.
    for (const auto& [position, page] : {std::pair{0, 1}, {37, 1}, {100, 1}, {37, 40}}) {
        form->Octet.SetPosition(position);
        form->Octet.SetLargeChange(page);
        const controls::TScrollBarLayout l = form->Octet.Layout();
        const int height = Bar().height();
        EXPECT_EQ(rect(QStyle::SC_ScrollBarSubLine), QRect(0, 0, l.arrow, height)) << position;
        EXPECT_EQ(rect(QStyle::SC_ScrollBarGroove), QRect(l.arrow, 0, l.trough, height)) << position;
        EXPECT_EQ(rect(QStyle::SC_ScrollBarSlider), QRect(l.arrow + l.offset, 0, l.thumb, height)) << position;
        EXPECT_EQ(rect(QStyle::SC_ScrollBarAddLine), QRect(l.arrow + l.trough, 0, l.arrow, height)) << position;
        EXPECT_EQ(Bar().style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                                       rect(QStyle::SC_ScrollBarSlider).center(), &Bar()),
                  QStyle::SC_ScrollBarSlider)
            << position;
    }
    // Uses the page of 40 left by the loop's last case: 166 * 40 / (100 + 40) is 47.4, cut to 47.
    EXPECT_EQ(form->Octet.Layout().thumb, 47) << "a page of 40 over 0..100 takes 40/140 of the trough of 166";
}

// Until the bar has stood still for longer than the repeat's first wait.
int StillAt(const TScrollBar& bar) {
    // Starting one below the position makes the loop run at least once. Each round waits 200 ms
    // beyond the first repeat delay, so a repeat still pending would show as a change and cause
    // another round.
    for (int last = bar.Position() - 1; last != bar.Position();) {
        last = bar.Position();
        QTest::qWait(controls::kRepeatDelayMs + 200);
    }
    return bar.Position();
}

TEST_F(SliderControls, AHeldTroughPagesUntilTheThumbIsUnderThePointer) {
    form->Octet.SetLargeChange(5);
    const QPoint press(150, Bar().height() / 2);
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, press);
    EXPECT_EQ(form->Octet.Position(), 5) << "the first page at the press";
    const int stopped = StillAt(form->Octet);
    // Pages of 5 from 0 make 5 at the press and 10 at the first repeat, so more than 10 means that
    // it repeated at least twice.
    EXPECT_GT(stopped, 10) << "it repeated";
    EXPECT_EQ(form->Octet.PageTowards(press.x()), 0) << "the thumb is under the pointer";
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, press);
    // Waits again after the release, so a repeat that outlived the button would be caught.
    EXPECT_EQ(StillAt(form->Octet), stopped);
}

TEST_F(SliderControls, TheArrowHeldIsDrawnPressedUntilLetGo) {
    const controls::TScrollBarLayout l = form->Octet.Layout();
    const QRect arrow(l.arrow + l.trough, 0, l.arrow, Bar().height());
    // Grabs only the arrow's rectangle, so the thumb's step from 0 to 1 does not count as a
    // difference.
    const auto look = [&] { return Bar().grab(arrow).toImage(); };
    const QImage before = look();
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, arrow.center());
    EXPECT_NE(look(), before);
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, arrow.center());
    EXPECT_EQ(form->Octet.Position(), 1);
    QTest::mouseMove(&window(), QPoint(390, 190));  // the pointer off the bar, which it lit
    EXPECT_EQ(look(), before);
}

// A finger Qt leaves to the widget comes as a mouse's press from a touch screen; the model
// takes it as a finger.
TEST_F(SliderControls, AFingerOnTheBarIsTheModelsFinger) {
    // Static, so that repeating the test in one process does not register another device.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const int middle = Bar().height() / 2;
    const QPoint arrow(Bar().width() - 4, middle);
    // The sequence is sent when the temporary object dies at the end of the statement, so press,
    // move and release each need a statement of their own. The points are mapped because the touch
    // is addressed to the window, not to the bar.
    QTest::touchEvent(&window(), screen).press(0, Bar().mapTo(&window(), arrow), &window());
    EXPECT_EQ(form->Octet.Position(), 0) << "nothing until it is clear what the finger means";
    QTest::touchEvent(&window(), screen).release(0, Bar().mapTo(&window(), arrow), &window());
    EXPECT_EQ(form->Octet.Position(), 1) << "a tap on the arrow steps";
    // Along the bar from beside the thumb, which a finger reaches: a drag.
    const QPoint beside(form->Octet.Layout().arrow + form->Octet.Layout().offset - 6, middle);
    // At position 1 the thumb has hardly left the arrow, so a point 6 pixels before it lies over
    // the arrow. Movement along the bar must still make this a drag, not a step.
    QTest::touchEvent(&window(), screen).press(0, Bar().mapTo(&window(), beside), &window());
    QTest::touchEvent(&window(), screen).move(0, Bar().mapTo(&window(), beside + QPoint(30, 0)), &window());
    QTest::touchEvent(&window(), screen).release(0, Bar().mapTo(&window(), beside + QPoint(30, 0)), &window());
    EXPECT_GT(form->Octet.Position(), 20) << "the thumb went with the finger";
}

TEST_F(SliderControls, AScrollBarStandsWhereTheHandlerPutIt) {
    // Replaces the logging handler. It reacts to position 1 only, so a change raised by its own
    // SetPosition(50) would not set the position again.
    form->Octet.OnChange = [this](TObject&) {
        if (form->Octet.Position() == 1) form->Octet.SetPosition(50);
    };
    QTest::keyClick(&Bar(), Qt::Key_Right);
    EXPECT_EQ(form->Octet.Position(), 50);
    EXPECT_EQ(Bar().value(), 50);
    // Qt keeps the slider position apart from the value, so both must have followed the handler
    // instead of staying at the key's 1.
    EXPECT_EQ(Bar().sliderPosition(), 50);
}

TEST_F(SliderControls, RadioGroupClicksSelectThroughTheModel) {
    ASSERT_EQ(window().findChild<QGroupBox*>("Class")->findChildren<QAbstractButton*>().size(), 3);
    EXPECT_EQ(Item(2).text(), "/24");
    const QPoint indicator(8, Item(1).height() / 2);  // a radio button takes clicks on itself and its text
    QTest::mouseClick(&Item(1), Qt::LeftButton, {}, indicator);
    QTest::mouseClick(&Item(1), Qt::LeftButton, {}, indicator);
    // The second click falls on the item already selected and must not raise OnClick again.
    EXPECT_EQ(form->indexes, std::vector<int>{1});
    EXPECT_TRUE(Item(1).isChecked());

    // An index of -1 means no selection. Qt does not let a user clear an exclusive group, so this
    // state is reached from the model.
    form->Class.SetItemIndex(-1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Item(i).isChecked()) << i;
    form->Class.SetItemIndex(2);
    EXPECT_TRUE(Item(2).isChecked());
    // Setting 2 in code runs OnClick just as a click does, while setting -1 logged nothing.
    EXPECT_EQ(form->indexes, (std::vector<int>{1, 2}));
}

TEST_F(SliderControls, TheCheckBoxShowsTheModelsState) {
    QTest::mouseClick(&Box(), Qt::LeftButton);
    EXPECT_EQ(form->Subnetted.State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(Box().isChecked());
    // A handler that will not have the box checked: the box shows it clear again at once.
    form->Subnetted.OnClick = [this](TObject&) { form->Subnetted.SetState(TCheckBoxState::cbUnchecked); };
    // SetState runs OnClick too, so the handler calls SetState from within itself. That ends
    // because the state is already cbUnchecked and nothing changes the second time.
    form->Subnetted.SetState(TCheckBoxState::cbUnchecked);
    QTest::mouseClick(&Box(), Qt::LeftButton);
    EXPECT_EQ(form->Subnetted.State(), TCheckBoxState::cbUnchecked);
    EXPECT_FALSE(Box().isChecked());
    // Only the first click was counted, as the handler that replaced the counting one leaves
    // clicks alone.
    EXPECT_EQ(form->clicks, 1);
}

// A grayed box shows its third state, drawn unlike both others; a click checks it.
TEST_F(SliderControls, AGrayedCheckBoxShowsItsOwnStateAndAClickChecksIt) {
    const auto picture = [this] { return Box().grab().toImage(); };
    const QImage unchecked = picture();
    form->Subnetted.SetState(TCheckBoxState::cbChecked);
    const QImage checked = picture();
    form->Subnetted.SetState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(Box().checkState(), Qt::PartiallyChecked);
    const QImage grayed = picture();
    EXPECT_NE(grayed, unchecked);
    EXPECT_NE(grayed, checked);

    QTest::mouseClick(&Box(), Qt::LeftButton);
    EXPECT_EQ(form->Subnetted.State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(Box().checkState(), Qt::Checked);
    // Taken after a real click, so a hover or focus mark left on the box would fail this as well
    // as a wrong state.
    EXPECT_EQ(picture(), checked);
    // Three runs of OnClick: the two SetState calls, to checked and to grayed, and then the click.
    EXPECT_EQ(form->clicks, 3);
}

TEST_F(SliderControls, TheMenuBarStandsAboveTheClientArea) {
    auto* bar = window().findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "File");
    EXPECT_EQ(menus[1]->text(), "Help");
    EXPECT_EQ(window().size(), QSize(400, 200 + bar->height()));
    // The bar was placed at (8, 8) in the client area, so in the window it is lower by the menu
    // bar's height: with a bar of 22 pixels it stands at y = 30.
    EXPECT_EQ(Bar().mapTo(&window(), QPoint(0, 0)), QPoint(8, 8 + bar->height()));

    // value(0) gives a null pointer for an empty menu, where indexing would stop the program, so
    // the next check can report it.
    QAction* exit = menus[0]->menu()->actions().value(0);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "Exit");
    exit->trigger();
    EXPECT_EQ(form->exits, 1);
}

TEST_F(SliderControls, TabGoesThroughBarRadioGroupAndCheckBox) {
    Bar().setFocus(Qt::OtherFocusReason);
    std::vector<std::string> order{FocusedControl()};
    for (int i = 0; i < 4; ++i) {
        // The focused widget is asked for anew each time, since every Tab moves it. Four presses
        // go past the last control and show that the focus wraps round to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(FocusedControl());
    }
    // An exclusive group is one stop, at its checked button.
    EXPECT_EQ(order, (std::vector<std::string>{"Octet", "Class", "Subnetted", "Octet", "Class"}));
}

// A window built for a form that is already shown gets its geometry at once, before the radio
// group has made its buttons.
TEST(SliderControlsShownFirst, ARadioGroupBuiltInAShownWindowPlacesItsItems) {
    RecordingPlatform platform;
    TApplication application{platform};
    SliderForm* form = nullptr;
    application.CreateForm(form);
    form->Show();
    // Show comes before BuildWindows here, the reverse of the fixture's order, and that is the
    // case under test.
    const auto windows = qt::BuildWindows(application);
    const QList<QAbstractButton*> items = windows[0]->findChild<QGroupBox*>("Class")->findChildren<QAbstractButton*>();
    ASSERT_EQ(items.size(), 3);
    // An empty geometry lacks width or height, so such an item could be neither seen nor clicked.
    for (const QAbstractButton* item : items) EXPECT_FALSE(item->geometry().isEmpty()) << item->text().toStdString();
}

}  // namespace
}  // namespace testbed
