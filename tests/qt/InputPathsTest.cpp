// Every way Qt offers to change a control, tried once on real widgets: keys, the mouse, the
// wheel, context menus, drops, input methods, shortcuts and assistive technology. Each either
// reaches the model, whose handler then runs, or changes nothing; and afterwards every widget
// shows exactly what its control holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/SpinEdit.h"
#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"
#include "tests/qt/ProgramWindows.h"

namespace {

using namespace controls;
using Log = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// One control of every kind that takes input, each handler writing what it saw into the log.
class PathsForm : public TForm {
public:
    // Sizes, texts and positions are set first and the change handlers are attached last, so
    // nothing the set-up assigns can reach the log. A case therefore starts with an empty log and
    // whatever it finds there came from its own input.
    explicit PathsForm(TApplication& application) : TForm("Paths", application) {
        CreateMenu("Menu").Items().Add("File1", "File").Add("Exit1", "Exit").OnClick = Logs("Exit");
        SetBorderStyle(TFormBorderStyle::bsSingle);
        SetClientSize(420, 300);
        Book.SetBounds(0, 0, 420, 300);
        Octet.SetBounds(8, 8, 60, 24);
        // The maximum does not limit the text a user may enter: cases below expect "1245" and 300
        // to arrive in full.
        Octet.SetMaxValue(255);
        Octet.SetText("12");
        Output.SetBounds(80, 8, 120, 24);
        Output.SetReadOnly(true);
        Output.SetText("out");
        Bar.SetBounds(8, 40, 200, 17);
        // Starts in the middle of the range, so a step either way has room to move and shows up as
        // 49 or 51.
        Bar.SetPosition(50);
        Fixed.SetBounds(8, 64, 200, 17);
        // A position other than zero lets a disabled bar that moved, or was reset, be told from
        // one left alone.
        Fixed.SetPosition(5);
        Fixed.SetEnabled(false);
        Class.SetBounds(220, 8, 113, 100);
        Class.SetCaption("Class");
        Class.SetItems({"/8", "/16", "/24"});
        Class.SetItemIndex(0);
        Subnetted.SetBounds(220, 120, 81, 17);
        Subnetted.SetCaption("Subnetted");
        Go.SetBounds(8, 100, 75, 25);
        Go.SetCaption("Go");
        Off.SetBounds(90, 100, 75, 25);
        Off.SetCaption("Off");
        Off.SetEnabled(false);
        Grid.SetBounds(8, 8, 300, 120);
        Grid.SetColCount(2);
        Grid.SetRowCount(3);
        Grid.SetCells(0, 1, "a");

        // The handlers read the value back from the control instead of from the widget, so an
        // entry proves that the model already held the new value when its handler ran.
        Octet.OnChange = [this](TObject&) { log.push_back("Octet " + Octet.Text()); };
        Bar.OnChange = [this](TObject&) { log.push_back("Bar " + std::to_string(Bar.Position())); };
        Fixed.OnChange = [this](TObject&) { log.push_back("Fixed " + std::to_string(Fixed.Position())); };
        Class.OnClick = [this](TObject&) { log.push_back("Class " + std::to_string(Class.ItemIndex())); };
        Subnetted.OnClick = [this](TObject&) {
            // Any state other than checked is logged as off.
            log.push_back(Subnetted.State() == TCheckBoxState::cbChecked ? "Subnetted on" : "Subnetted off");
        };
        Go.OnClick = Logs("Go");
        Off.OnClick = Logs("Off");
        // Logs the index the event passes, counted from 0, so "Book 1" is the Details page. The
        // bool parameter is left as it came: the handler takes no part in deciding the change.
        Book.OnChange = [this](TObject&, int newTab, bool&) { log.push_back("Book " + std::to_string(newTab)); };
    }

    // The order of these members matters. References are initialised from top to bottom, so the
    // notebook must exist before its pages, and a page before the controls added to it.
    TTabbedNotebook& Book = Add<TTabbedNotebook>("Book");
    TTabPage& First = Book.AddPage("First", "Main");
    TTabPage& Second = Book.AddPage("Second", "Details");
    TSpinEdit& Octet = First.Add<TSpinEdit>("Octet");
    TEdit& Output = First.Add<TEdit>("Output");
    TScrollBar& Bar = First.Add<TScrollBar>("Bar");
    TScrollBar& Fixed = First.Add<TScrollBar>("Fixed");
    TRadioGroup& Class = First.Add<TRadioGroup>("Class");
    TCheckBox& Subnetted = First.Add<TCheckBox>("Subnetted");
    TButton& Go = First.Add<TButton>("Go");
    TButton& Off = First.Add<TButton>("Off");
    TStringGrid& Grid = Second.Add<TStringGrid>("Grid");
    // The handlers hold only `this`, so they find the log when they run; it need not exist yet
    // while the controls above are being made.
    Log log;

private:
    TNotifyEvent Logs(std::string entry) {
        // The entry is captured by copy because the handler outlives this call.
        return [this, entry](TObject&) { log.push_back(entry); };
    }
};

// Has the plain function signature that ProgramWindows takes. The local pointer is dropped on
// return; the fixture gets the form back through MainForm().
void Startup(TApplication& application) {
    PathsForm* form = nullptr;
    application.CreateForm(form);
}

// The program shown, with the widgets found by their controls' names.
class Paths : public ProgramWindows {
public:
    // The base class has run Startup and built the windows before `form` is initialised. The cast
    // holds because Startup creates just one form, a PathsForm, and the reference stays good
    // because the application is a member of the base.
    Paths() : ProgramWindows(Startup), form(static_cast<PathsForm&>(*application.MainForm())) {
        form.Show();
        main().activateWindow();
        // Keys looks up the focus widget, and Qt has one only in an active window, so the
        // constructor waits for activation. A timeout is recorded as a failure but does not stop
        // the case.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    QAbstractSpinBox& Spin() const { return Widget<QAbstractSpinBox>("Octet"); }
    // The line edit is a child that the spin box makes for itself, so it is reached through the
    // spin box and not by a control's name.
    QLineEdit& SpinText() const { return *Spin().findChild<QLineEdit*>(); }
    QLineEdit& Output() const { return Widget<QLineEdit>("Output"); }
    QScrollBar& Bar(const char* name = "Bar") const { return Widget<QScrollBar>(name); }
    QAbstractButton& Item(int index) const {
        // Takes the order of the buttons among the group box's children as the order of the items.
        // The index is not checked: it must be 0 to 2 for the three items of the form.
        return *Widget<QGroupBox>("Class").findChildren<QAbstractButton*>()[index];
    }
    QCheckBox& Box() const { return Widget<QCheckBox>("Subnetted"); }
    QAbstractButton& Button(const char* name) const { return Widget<QAbstractButton>(name); }
    QTabBar& Tabs() const { return *Widget("Book").findChild<QTabBar*>(); }
    QTableView& Grid() const { return Widget<QTableView>("Grid"); }

    // Where a part of a scroll bar lies: the trough either side of the thumb, or the thumb.
    QPoint BarPoint(QStyle::SubControl part) const {
        // The style needs the bar's present state to place its parts, and QScrollBar's own way of
        // filling the option is protected, so the fields are copied by hand. The result holds only
        // until the bar moves: the thumb and the trough beside it shift with the value, so ask
        // again before each click. It measures "Bar", not "Fixed".
        QStyleOptionSlider option;
        option.initFrom(&Bar());
        option.orientation = Bar().orientation();
        option.minimum = Bar().minimum();
        option.maximum = Bar().maximum();
        option.sliderPosition = Bar().sliderPosition();
        option.sliderValue = Bar().value();
        option.pageStep = Bar().pageStep();
        option.singleStep = Bar().singleStep();
        return Bar().style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &Bar()).center();
    }

    // Every widget shows what its control holds, whatever input came before.
    void ExpectWidgetsShowTheModel() const {
        EXPECT_EQ(SpinText().text().toStdString(), form.Octet.Text());
        EXPECT_EQ(Output().text().toStdString(), form.Output.Text());
        for (const auto& [name, bar] : {std::pair{"Bar", &form.Bar}, std::pair{"Fixed", &form.Fixed}}) {
            EXPECT_EQ(Bar(name).value(), bar->Position()) << name;
            // The slider position can differ from the value, as during a drag, so a thumb left out
            // of place is caught even when the value is right.
            EXPECT_EQ(Bar(name).sliderPosition(), bar->Position()) << name;
        }
        // Checks the clear buttons as well as the selected one, so two buttons checked at once
        // would fail.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(i).isChecked(), form.Class.ItemIndex() == i) << "item " << i;
        EXPECT_EQ(Box().isChecked(), form.Subnetted.State() == TCheckBoxState::cbChecked);
        EXPECT_EQ(Tabs().currentIndex(), form.Book.PageIndex());
        EXPECT_EQ(Widget("First").isVisible(), form.Book.PageIndex() == 0);
        // The table's cell (0, 0) stands for the control's Cells(0, 1), the one the form filled
        // with "a"; the two number their cells differently.
        EXPECT_EQ(Grid().model()->index(0, 0).data().toString().toStdString(), form.Grid.Cells(0, 1));
        EXPECT_FALSE(Grid().selectionModel()->hasSelection()) << "the model's grid has no selected cell";
    }

    PathsForm& form;
};

// Throws instead of using an assertion because it must return a reference; GoogleTest reports the
// exception as a failure of the case. Qt keeps the interface in its own cache, so callers must not
// delete it.
QAccessibleInterface& Accessible(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    if (!iface) throw std::logic_error("no accessible interface");
    return *iface;
}

// Checks that the action is offered before doing it, so a wrong name fails here and does not pass
// for an input that changed nothing. The assertions leave only this function, and the caller
// carries on.
void Act(QAccessibleInterface& iface, const QString& action) {
    QAccessibleActionInterface* actions = iface.actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
}

void Act(QObject& object, const QString& action) { Act(Accessible(object), action); }

// Opens the widget's context menu at a point and hands it to act, which is to close it.
void InContextMenu(QWidget& widget, QPoint at, const std::function<void(QMenu&)>& act) {
    bool opened = false;
    // The timer is queued before the event is sent because a menu run inside the event's handler
    // blocks sendEvent until it closes. The menu's own event loop then fires the timer, which
    // finds the menu as the active popup. An act that leaves the menu open would keep sendEvent
    // from returning.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        opened = true;
        act(*menu);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    EXPECT_TRUE(opened) << "no context menu";
}

// Strips the mnemonic marks from a copy of the text, but keeps the tab and the shortcut after it,
// so a caller asks for "Paste\tCtrl+V" and not "Paste". Gives null when nothing matches; the
// action belongs to the menu and goes with it.
QAction* MenuItem(QMenu& menu, const QString& item) {
    for (QAction* action : menu.actions())
        if (action->text().remove('&') == item) return action;
    return nullptr;
}

// Opens the widget's context menu at a point and chooses the item with the given text.
void ChooseFromContextMenu(QWidget& widget, QPoint at, const QString& item) {
    InContextMenu(widget, at, [&](QMenu& menu) {
        QAction* action = MenuItem(menu, item);
        EXPECT_TRUE(action) << "no item " << item.toStdString();
        // Highlights the item so that Return chooses it, as a keyboard user would. If the item is
        // missing, Escape closes the menu instead, and the case fails without hanging.
        if (action) menu.setActiveAction(action);
        QTest::keyClick(&menu, action ? Qt::Key_Return : Qt::Key_Escape);
    });
}

// One notch is 120 in Qt's angle units. Positive notches turn the wheel away from the user: +1
// takes the spin edit from 12 to 13, and -1 takes the bar from 50 to 51 or the notebook to its
// next page. The event goes straight to the widget, so it needs neither focus nor the pointer over
// it.
void Wheel(QWidget& widget, int notches) {
    const QPoint at = widget.rect().center();
    QWheelEvent event(at, widget.mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// Sends the whole sequence of a drag, since a widget agrees to a drop by accepting the enter and
// move before it. One QMimeData serves all three events and must outlive them.
void Drop(QWidget& widget, const QString& text) {
    QMimeData data;
    data.setText(text);
    // Two pixels inside the right edge and halfway down, clear of the short texts the fields hold.
    const QPoint at(widget.width() - 2, widget.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &drop);
}

// Text from an input method, sent where the input method sends it: the focus object.
void Commit(QWidget& widget, const QString& text) {
    widget.setFocus(Qt::OtherFocusReason);
    QInputMethodEvent event;
    event.setCommitString(text);
    // The focus object is looked up after setFocus, because the widget that really takes the focus
    // may be another one than the widget named.
    QApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void Keys(QWidget& widget, std::initializer_list<QKeyCombination> keys) {
    // The focus widget is looked up again for every key, so if one key moves the focus, the next
    // goes where a user's would.
    widget.setFocus(Qt::OtherFocusReason);
    for (const QKeyCombination key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

// An animated press lands once Qt's short timer has run out.
void WaitForAnimatedClick() { QTest::qWait(250); }

// One row of the table below: an input to perform on a fresh form and what its handlers must log.
// The matchers cover the whole log in order, so a handler that runs twice fails the case just as
// one that does not run.
struct InputPath {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(Paths&)> input;
    ::testing::Matcher<const Log&> log;  // what the handlers saw
};

// Printed by GoogleTest when a case fails.
void PrintTo(const InputPath& path, std::ostream* os) { *os << path.name; }

class InputPaths : public ::testing::TestWithParam<InputPath> {};

TEST_P(InputPaths, ReachTheModelOrChangeNothing) {
    // Each case builds its own program and windows, so values, focus and log do not carry over.
    // The clipboard does, as it belongs to the application.
    Paths paths;
    GetParam().input(paths);
    // Does not stop at a wrong log, so one run reports both a handler's mistake and a widget out
    // of step with its control.
    EXPECT_THAT(paths.form.log, GetParam().log);
    paths.ExpectWidgetsShowTheModel();
}

const InputPath kPaths[] = {
    // Spin edit, holding "12".
    {"SpinTypedDigit",
     [](Paths& p) {
         // End puts the caret after "12" and logs nothing; the 5 then makes "125", giving a single
         // entry.
         Keys(p.Spin(), {Qt::Key_End, Qt::Key_5});
     },
     ElementsAre("Octet 125")},
    {"SpinTypedLetterRefused",
     [](Paths& p) {
         Keys(p.Spin(), {Qt::Key_End, Qt::Key_X});
     },
     IsEmpty()},
    {"SpinUndoAndRedoShortcuts",
     [](Paths& p) {
         // The model keeps no history: undo and redo change nothing. Ctrl+Shift+Z carries the
         // text "Z": a shortcut, not typing.
         Keys(p.Spin(), {Qt::Key_End, Qt::Key_3, Qt::ControlModifier | Qt::Key_Z,
                         Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y});
     },
     ElementsAre("Octet 123")},
    {"SpinPageKeysMoveNothing",
     [](Paths& p) {
         // Qt's own spin boxes take ten steps on these keys, which would show here as a change
         // from 12.
         Keys(p.Spin(), {Qt::Key_PageUp, Qt::Key_PageDown});
     },
     IsEmpty()},
    {"SpinInputMethodDigits", [](Paths& p) { Commit(p.Spin(), "7"); }, ElementsAre("Octet 127")},
    {"SpinInputMethodLettersRefused", [](Paths& p) { Commit(p.Spin(), "xy"); }, IsEmpty()},
    {"SpinInputMethodToTheLineEdit",
     [](Paths& p) {
         // Bypasses the focus object that Commit uses, so the line edit has to filter too: the "x"
         // is dropped and the "3" joins "12" as "123".
         QInputMethodEvent event;
         event.setCommitString("x3");
         QApplication::sendEvent(&p.SpinText(), &event);
     },
     ElementsAre("Octet 123")},
    {"SpinInputMethodKeepsWhatTypingWould", [](Paths& p) { Commit(p.Spin(), "4x5"); }, ElementsAre("Octet 1245")},
    // Qt takes no drops into a spin box; pasting is the way in.
    {"SpinDrop", [](Paths& p) { Drop(p.SpinText(), "9"); }, IsEmpty()},
    {"SpinWheel", [](Paths& p) { Wheel(p.Spin(), 1); }, ElementsAre("Octet 13")},
    {"SpinContextMenuStep", [](Paths& p) { ChooseFromContextMenu(p.Spin(), p.Spin().rect().center(), "Step down"); },
     ElementsAre("Octet 11")},
    // The menu's paste is the model's, which drops line breaks as Ctrl+V's does.
    {"SpinContextMenuPaste",
     [](Paths& p) {
         // Only the line break is dropped and the "x" stays, giving "12" + "3x" + "4" = "123x4".
         // Pasting is thus looser than typing, which refuses letters.
         QApplication::clipboard()->setText("3x\r\n4");
         ChooseFromContextMenu(p.Spin(), p.Spin().rect().center(), "Paste\tCtrl+V");
     },
     ElementsAre("Octet 123x4")},
    // A cut, by its key or the line edit's menu, is the model's: the selected "2" goes to the
    // clipboard. The menu's undo would bring back a text the model never had, and is off.
    {"SpinCutKey",
     [](Paths& p) {
         // Shift+Left from the end selects just the "2", so the cut leaves "1".
         Keys(p.Spin(), {Qt::Key_End, Qt::ShiftModifier | Qt::Key_Left, Qt::ControlModifier | Qt::Key_X});
         EXPECT_EQ(QApplication::clipboard()->text(), "2");
     },
     ElementsAre("Octet 1")},
    {"SpinContextMenuCut",
     [](Paths& p) {
         // Overwrites the clipboard first, since an earlier case may have left "2" there and the
         // check below would then pass without any cut.
         QApplication::clipboard()->setText("kept");
         Keys(p.Spin(), {Qt::Key_End, Qt::ShiftModifier | Qt::Key_Left});
         ChooseFromContextMenu(p.Spin(), p.Spin().rect().center(), "Cut\tCtrl+X");
         EXPECT_EQ(QApplication::clipboard()->text(), "2");
     },
     ElementsAre("Octet 1")},
    {"SpinContextMenuDeleteLeavesNoUndo",
     [](Paths& p) {
         Keys(p.Spin(), {Qt::Key_End, Qt::ShiftModifier | Qt::Key_Left});
         ChooseFromContextMenu(p.Spin(), p.Spin().rect().center(), "Delete");
         InContextMenu(p.Spin(), p.Spin().rect().center(), [](QMenu& menu) {
             QAction* undo = MenuItem(menu, "Undo\tCtrl+Z");
             // The item must be present and disabled; testing the pointer first keeps a missing
             // item a plain failure.
             EXPECT_TRUE(undo && !undo->isEnabled());
             QTest::keyClick(&menu, Qt::Key_Escape);
         });
     },
     ElementsAre("Octet 1")},
    // A surrogate without its partner and a line break are no text of a field, however they come.
    {"SpinPasteLoneSurrogateAndLineBreak",
     [](Paths& p) {
         // U+D800 is the first half of a pair, but a "4" follows it, so it has no partner. It
         // goes, as does the line break, and "34" joins "12" as "1234".
         QApplication::clipboard()->setText(QString(u'3') + QChar(0xD800) + QStringLiteral("4\r\n"));
         Keys(p.Spin(), {Qt::ControlModifier | Qt::Key_V});
     },
     ElementsAre("Octet 1234")},
    {"SpinContextMenuPasteLoneSurrogateAndLineBreak",
     [](Paths& p) {
         // U+DC00 is the second half of a pair, here with no first half before it: the opposite
         // case to the one above.
         QApplication::clipboard()->setText(QString(u'3') + QChar(0xDC00) + QStringLiteral("4\n"));
         ChooseFromContextMenu(p.Spin(), p.Spin().rect().center(), "Paste\tCtrl+V");
     },
     ElementsAre("Octet 1234")},
    {"SpinInputMethodLoneSurrogate", [](Paths& p) { Commit(p.Spin(), QString(u'3') + QChar(0xD800) + u'4'); },
     ElementsAre("Octet 1234")},
    {"SpinAccessibleInsertLoneSurrogate",
     [](Paths& p) { Accessible(p.Spin()).editableTextInterface()->insertText(0, QString(QChar(0xDBFF)) + QStringLiteral("\x1B" "9")); },
     ElementsAre("Octet 912")},
    {"SpinAccessibleValue", [](Paths& p) { Accessible(p.Spin()).valueInterface()->setCurrentValue(300); },
     ElementsAre("Octet 300")},
    {"SpinAccessibleInsertText", [](Paths& p) { Accessible(p.Spin()).editableTextInterface()->insertText(0, "x"); },
     ElementsAre("Octet x12")},
    // The line edit inside takes a screen reader's text only when the spin box calls it
    // acceptable, which it never does: the spin box's own interfaces are the way in.
    {"SpinTextAccessibleValue", [](Paths& p) { Accessible(p.SpinText()).setText(QAccessible::Value, "77"); },
     IsEmpty()},

    // Read-only edit and grid: outputs only.
    {"OutputPaste",
     [](Paths& p) {
         QApplication::clipboard()->setText("pasted");
         Keys(p.Output(), {Qt::ControlModifier | Qt::Key_V});
     },
     IsEmpty()},
    {"OutputCutKey",
     [](Paths& p) {
         QApplication::clipboard()->setText("kept");
         // Selects everything first so that a cut would have something to take, then tries both
         // cut shortcuts. "kept" still on the clipboard shows that neither copied "out" over it.
         Keys(p.Output(), {Qt::ControlModifier | Qt::Key_A, Qt::ControlModifier | Qt::Key_X, Qt::ShiftModifier | Qt::Key_Delete});
         EXPECT_EQ(QApplication::clipboard()->text(), "kept");
     },
     IsEmpty()},
    {"OutputDrop", [](Paths& p) { Drop(p.Output(), "dropped"); }, IsEmpty()},
    {"OutputAccessibleValue", [](Paths& p) { Accessible(p.Output()).setText(QAccessible::Value, "x"); }, IsEmpty()},
    {"OutputAccessibleInsertText", [](Paths& p) { Accessible(p.Output()).editableTextInterface()->insertText(0, "x"); },
     IsEmpty()},
    {"GridAccessibleCellText",
     [](Paths& p) {
         QAccessibleTableInterface* table = Accessible(p.Grid()).tableInterface();
         ASSERT_NE(table, nullptr);
         // The grid has no handler that logs, so an empty log says little here; the comparison of
         // the cell's text after the input is what would show an edit.
         table->cellAt(0, 0)->setText(QAccessible::Value, "x");
     },
     IsEmpty()},
    // Keys the model leaves: none selects a cell by Qt's own rules (the cell a typed letter
    // starts, the last cell, a page down).
    {"GridKeysSelectNothing",
     [](Paths& p) {
         Keys(p.Grid(), {Qt::Key_A, Qt::Key_End, Qt::Key_PageDown, Qt::ShiftModifier | Qt::Key_Home});
     },
     IsEmpty()},
    {"GridDrop", [](Paths& p) { Drop(*p.Grid().viewport(), "dropped"); }, IsEmpty()},

    // Notebook.
    {"TabAccessiblePress",
     [](Paths& p) { Act(*Accessible(p.Tabs()).child(1), QAccessibleActionInterface::pressAction()); },
     ElementsAre("Book 1")},
    {"TabWheel", [](Paths& p) { Wheel(p.Tabs(), -1); }, ElementsAre("Book 1")},

    // Scroll bar at 50 of 0..100, every step by 1.
    {"BarLeft", [](Paths& p) { Keys(p.Bar(), {Qt::Key_Left}); }, ElementsAre("Bar 49")},
    {"BarUp", [](Paths& p) { Keys(p.Bar(), {Qt::Key_Up}); }, ElementsAre("Bar 49")},
    {"BarPageUp", [](Paths& p) { Keys(p.Bar(), {Qt::Key_PageUp}); }, ElementsAre("Bar 49")},
    {"BarRight", [](Paths& p) { Keys(p.Bar(), {Qt::Key_Right}); }, ElementsAre("Bar 51")},
    {"BarDown", [](Paths& p) { Keys(p.Bar(), {Qt::Key_Down}); }, ElementsAre("Bar 51")},
    {"BarPageDown", [](Paths& p) { Keys(p.Bar(), {Qt::Key_PageDown}); }, ElementsAre("Bar 51")},
    {"BarHomeEnd",
     [](Paths& p) {
         // Each key jumps straight to its end of the range, with one entry for each jump and none
         // for positions between.
         Keys(p.Bar(), {Qt::Key_Home, Qt::Key_End});
     },
     ElementsAre("Bar 0", "Bar 100")},
    {"BarTroughClicks",
     [](Paths& p) {
         // The point is worked out anew for each click because the thumb has moved. A click in the
         // trough moves by one, as an arrow does: 50 to 51, 52 and back to 51.
         QTest::mouseClick(&p.Bar(), Qt::LeftButton, {}, p.BarPoint(QStyle::SC_ScrollBarAddPage));
         QTest::mouseClick(&p.Bar(), Qt::LeftButton, {}, p.BarPoint(QStyle::SC_ScrollBarAddPage));
         QTest::mouseClick(&p.Bar(), Qt::LeftButton, {}, p.BarPoint(QStyle::SC_ScrollBarSubPage));
     },
     ElementsAre("Bar 51", "Bar 52", "Bar 51")},
    {"BarArrowButtons",
     [](Paths& p) {
         QTest::mouseClick(&p.Bar(), Qt::LeftButton, {}, p.BarPoint(QStyle::SC_ScrollBarAddLine));
         QTest::mouseClick(&p.Bar(), Qt::LeftButton, {}, p.BarPoint(QStyle::SC_ScrollBarSubLine));
     },
     ElementsAre("Bar 51", "Bar 50")},
    {"BarWheel", [](Paths& p) { Wheel(p.Bar(), -1); }, ElementsAre("Bar 51")},
    {"BarContextMenuScrollHere",
     [](Paths& p) { ChooseFromContextMenu(p.Bar(), p.BarPoint(QStyle::SC_ScrollBarAddPage), "Scroll here"); },
     ElementsAre(MatchesRegex("Bar (5[2-9]|[6-9][0-9])"))},
    {"BarContextMenuLeftEdge",
     [](Paths& p) { ChooseFromContextMenu(p.Bar(), p.BarPoint(QStyle::SC_ScrollBarSubPage), "Left edge"); },
     ElementsAre("Bar 0")},
    {"BarContextMenuPageRight",
     [](Paths& p) { ChooseFromContextMenu(p.Bar(), p.BarPoint(QStyle::SC_ScrollBarSubPage), "Page right"); },
     ElementsAre("Bar 51")},
    {"BarAccessibleValue", [](Paths& p) { Accessible(p.Bar()).valueInterface()->setCurrentValue(70); },
     ElementsAre("Bar 70")},
    {"DisabledBarAccessibleValue", [](Paths& p) { Accessible(p.Bar("Fixed")).valueInterface()->setCurrentValue(70); },
     IsEmpty()},
    {"DisabledBarWheel", [](Paths& p) { Wheel(p.Bar("Fixed"), -1); }, IsEmpty()},

    // Radio group with item 0 selected, check box clear.
    {"RadioClick",
     [](Paths& p) { QTest::mouseClick(&p.Item(2), Qt::LeftButton, {}, QPoint(8, p.Item(2).height() / 2)); },
     ElementsAre("Class 2")},
    {"RadioArrowKey", [](Paths& p) { Keys(p.Item(0), {Qt::Key_Down}); }, ElementsAre("Class 1")},
    {"RadioAccessibleToggle", [](Paths& p) { Act(p.Item(1), QAccessibleActionInterface::toggleAction()); },
     ElementsAre("Class 1")},
    {"CheckBoxSpace", [](Paths& p) { Keys(p.Box(), {Qt::Key_Space}); }, ElementsAre("Subnetted on")},
    {"CheckBoxAccessibleToggle", [](Paths& p) { Act(p.Box(), QAccessibleActionInterface::toggleAction()); },
     ElementsAre("Subnetted on")},

    // Buttons and menus.
    {"ButtonAccessiblePress",
     [](Paths& p) {
         Act(p.Button("Go"), QAccessibleActionInterface::pressAction());
         // The wait keeps Qt's event loop running inside the input, so the click has been logged
         // before the test reads the log.
         WaitForAnimatedClick();
     },
     ElementsAre("Go")},
    {"DisabledButtonAccessiblePress",
     [](Paths& p) {
         // Calls doAction directly because Act would insist that the action is offered, which is
         // not the point here. The wait gives a delayed click time to show itself.
         Accessible(p.Button("Off")).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         WaitForAnimatedClick();
     },
     IsEmpty()},
    {"MenuItemAccessiblePress",
     [](Paths& p) {
         // Goes by position: the first entry of the menu bar is the File menu and its child 0 is
         // Exit. The menu is not opened; the action is pressed through its accessible interface
         // alone.
         QMenu* file = p.main().findChild<QMenuBar*>()->actions().front()->menu();
         Act(*Accessible(*file).child(0), QAccessibleActionInterface::pressAction());
     },
     ElementsAre("Exit")},
};

// Names each case after its row, so a single path can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EveryWidget, InputPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<InputPath>& path) { return std::string(path.param.name); });

}  // namespace
