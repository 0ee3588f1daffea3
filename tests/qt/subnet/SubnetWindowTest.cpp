// `subnet` in its real window on the offscreen platform, driven with Qt Test's key and mouse
// events through the cases of tests/cases/subnet-window.json and subnet-practice.json, which
// the browser test runs on the web page too. Clicks go through the window system, as a user's do, so a window behind a
// modal one does not get them. Of the table's words this runner cannot count beeps (Qt gives
// no hook for QApplication::beep) and skips them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "subnet/Main.h"
#include "subnet/Startup.h"
#include "tests/qt/CaseSteps.h"
#include "tests/qt/ProgramWindows.h"

namespace {

struct Case {
    std::string name;
    QJsonArray steps;
    QJsonObject whole;
};
// Google Test finds this by its name and prints the case's name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// "a lone minus stays" -> "ALoneMinusStays": a name a test may bear.
std::string TestName(const QString& words) {
    // Google Test takes only letters, digits and underscores in a parameter's name, so all else is
    // dropped and merely starts a new capital. Names must also differ after this: "a-b" and "a b"
    // both become "AB".
    std::string name;
    bool upper = true;
    for (const QChar c : words) {
        if (!c.isLetterOrNumber()) {
            upper = true;
            continue;
        }
        name += (upper ? c.toUpper() : c).toLatin1();
        upper = false;
    }
    return name;
}

QJsonObject Table(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("cannot read ") + path);
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::vector<Case> LoadCases(const char* path) {
    std::vector<Case> cases;
    for (const QJsonValue c : Table(path)["cases"].toArray())
        cases.push_back({TestName(c["name"].toString()), c["steps"].toArray(), c.toObject()});
    return cases;
}

// The colours the tables name, both tables' in one map.
QColor ColourNamed(const QString& name) {
    static const QJsonObject colours = [] {
        QJsonObject all = Table(SUBNET_WINDOW_CASES)["colours"].toObject();
        const QJsonObject practice = Table(SUBNET_PRACTICE_CASES)["colours"].toObject();
        for (auto it = practice.begin(); it != practice.end(); ++it) all[it.key()] = it.value();
        return all;
    }();
    if (!colours.contains(name)) throw std::logic_error("no colour named " + name.toStdString());
    return QColor(colours[name].toString());
}

// The colour most of a widget's pixels have as it paints itself: the background behind its text.
QColor DominantColour(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

// The link a stretch of a case starts the program with, as its one argument.
std::string startLink;
void StartUpWithCaseLink(controls::TApplication& application) { StartUpWithLink(application, startLink); }

// The program started afresh and shown.
struct Program : ProgramWindows {
    Program() : ProgramWindows(StartUpWithCaseLink) {
        SubnetForm->Show();
        main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
    }
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// "Ctrl+Shift+Z": the modifiers, each before the key, then a key of the table.
Key KeyNamed(const QString& name) {
    static const std::map<QString, Key> keys{
        {"Tab", {Qt::Key_Tab, {}}},
        {"Up", {Qt::Key_Up, {}}},
        {"Down", {Qt::Key_Down, {}}},
        {"Left", {Qt::Key_Left, {}}},
        {"Right", {Qt::Key_Right, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"Return", {Qt::Key_Return, {}}},
        {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"PageUp", {Qt::Key_PageUp, {}}},
        {"PageDown", {Qt::Key_PageDown, {}}},
        {"Space", {Qt::Key_Space, {}}},
        {"Escape", {Qt::Key_Escape, {}}},
        {"Backspace", {Qt::Key_Backspace, {}}},
        {"Delete", {Qt::Key_Delete, {}}},
        {"5", {Qt::Key_5, {}}},
        {"A", {Qt::Key_A, {}}},
        {"C", {Qt::Key_C, {}}},
        {"V", {Qt::Key_V, {}}},
        {"X", {Qt::Key_X, {}}},
        {"Y", {Qt::Key_Y, {}}},
        {"Z", {Qt::Key_Z, {}}},
    };
    static const std::map<QString, Qt::KeyboardModifier> modifiers{{"Shift", Qt::ShiftModifier},
                                                                   {"Ctrl", Qt::ControlModifier},
                                                                   {"Alt", Qt::AltModifier}};
    QStringList parts = name.split('+');
    const auto it = keys.find(parts.takeLast());
    if (it == keys.end()) throw std::logic_error("no key named " + name.toStdString());
    Key key = it->second;
    for (const QString& part : parts) {
        const auto modifier = modifiers.find(part);
        if (modifier == modifiers.end()) throw std::logic_error("no key named " + name.toStdString());
        key.modifiers |= modifier->second;
    }
    return key;
}

const CaseWords kWords{
    .actions = {{"click", {"tab", "fillsBeforeShowing", "leavesAlone", "cell"}},
                {"type", {"text"}},
                {"paste", {"text"}},
                {"cut", {}},
                {"copy", {}},
                {"compose", {}},
                {"typeAtCaret", {}},
                {"key", {"times", "visits"}},
                {"wheel", {"notches"}},
                {"spin", {"button"}},
                {"closeBox", {}},
                {"restart", {}},
                {"link", {}},
                {"countRuns", {}},
                {"expect", {}}},
    .checks = {"text", "caption", "visible", "page", "focus", "named", "described", "hint", "background", "cells",
               "clipboard", "modal", "ended", "beeps", "runs"},
    .skipped = {"beeps"},
};

class SubnetWindow : public ::testing::TestWithParam<Case> {
protected:
    // Runs the case: a program for each stretch up to a restart or a link, its steps run
    // inside the program's event loop, which the case leaves when its steps are done (unless
    // they ended the program, which must end the loop by itself). A link starts the program
    // afresh with the link as its argument.
    void RunCase() {
        const QJsonArray& steps = GetParam().steps;
        if (!WordsKnown(steps)) return;
        const auto starts = [&](qsizetype i) {
            return steps[i].toObject().contains("restart") || steps[i].toObject().contains("link");
        };
        const CaseLanguage language(GetParam().whole);
        qsizetype begin = 0;
        while (begin < steps.size()) {
            startLink = begin > 0 ? steps[begin - 1].toObject()["link"].toString().toStdString() : std::string();
            qsizetype end = begin;
            while (end < steps.size() && !starts(end)) ++end;
            // A case that opens with a link or a restart starts the program only once.
            if (end == begin && begin == 0) {
                begin = end + 1;
                continue;
            }
            // Practice's fresh seed fixed, as the browser runner fixes it, so a case may expect
            // what Practice and Next set.
            qputenv("CONTROLS_TEST_SEED", "1");
            program = std::make_unique<Program>();
            QTimer::singleShot(0, [&] {
                RunSteps(begin, end);
                if (!program->application.Terminated()) QCoreApplication::exit(0);
            });
            program->application.Run();
            program.reset();
            begin = end + 1;
        }
    }

    // Goes through all the steps and reports each fault, so one run shows every misspelling in the
    // case.
    static bool WordsKnown(const QJsonArray& steps) {
        bool known = true;
        for (qsizetype i = 0; i < steps.size(); ++i)
            for (const QString& fault : StepFaults(steps[i].toObject(), kWords)) {
                ADD_FAILURE() << "step " << i << ": " << fault.toStdString();
                known = false;
            }
        return known;
    }

    // An input step may open a modal form, whose loop then runs the rest of the stretch, as a
    // user goes on in the box; otherwise the rest follows when the input has been handled.
    void RunSteps(qsizetype i, qsizetype end) {
        for (; i < end; ++i) {
            const QJsonObject step = GetParam().steps[i].toObject();
            SCOPED_TRACE("step " + std::to_string(i) + ": " +
                         QJsonDocument(step).toJson(QJsonDocument::Compact).toStdString());
            // Comes before checks as well as input, since both the focus and the target of keys
            // depend on which window is active.
            AwaitTopWindow();
            const QString word = StepWord(step, kWords);
            if (word == "countRuns") {
                CountRuns(step["countRuns"].toString());
                continue;
            }
            if (word == "expect") {
                Check(step["expect"].toObject());
                continue;
            }
            // The timer below compares with this and not with null, so a step made inside an open
            // box is not taken for one that opens a box. The QPointer turns null should that
            // window be deleted meanwhile.
            const QPointer<QWidget> modalBefore = QApplication::activeModalWidget();
            bool continued = false;
            QTimer inModal;
            // While Input runs, this fires whenever an event loop turns, be it that of a new modal
            // form or a short one inside Qt Test. Only a change of the modal window tells it to go
            // on with the remaining steps from in here.
            QObject::connect(&inModal, &QTimer::timeout, [&, i] {
                if (continued || QApplication::activeModalWidget() == modalBefore) return;
                // Both lines must come before the recursion: RunSteps turns the event loop itself,
                // and the timer would otherwise fire again and run the same steps twice.
                continued = true;
                inModal.stop();
                RunSteps(i + 1, end);
            });
            inModal.start(0);
            Input(step);
            inModal.stop();
            // If step 1 opened a box, steps 2 and later have already run inside its loop by the
            // time Input returns, so going on here would repeat them.
            if (continued) return;
        }
    }

    // As a user waits for a box to come up, or for the window behind to be back in front; the
    // offscreen platform has no window manager to give that window the focus again.
    void AwaitTopWindow() const {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget& top = modal ? *modal : program->main();
        // A hidden window cannot become active, so there is nothing to wait for; this lets a case
        // still make checks after its main window has closed.
        if (!top.isVisible() || top.isActiveWindow()) return;
        if (!modal) top.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
    }

    QWidget& Widget(const QString& name) const { return program->Widget(name); }
    // Looks a form up by name among the windows of the running program. An unknown name throws, so
    // a slip in the table cannot pass for a missing window.
    QWidget& Window(const QString& formName) const {
        for (const auto& window : program->windows)
            if (window->objectName() == formName) return *window;
        throw std::logic_error("no form named " + formName.toStdString());
    }
    bool IsForm(const QString& name) const {
        for (const auto& window : program->windows)
            if (window->objectName() == name) return true;
        return false;
    }

    // A mouse click at a point of a widget, delivered to its window as the window system does.
    static void ClickAt(QWidget& widget, QPoint point) {
        QWindow* window = widget.window()->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget.mapToGlobal(point)));
    }
    void Click(const QString& name) {
        QWidget& widget = Widget(name);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
            QLineEdit& text = *spin->findChild<QLineEdit*>();
            ClickAt(text, text.rect().center());
        } else {
            ClickAt(widget, widget.rect().center());
        }
    }
    // A grid's cell by column and row, the heading row 0, scrolled into view first.
    void ClickCell(const QString& grid, int col, int row) {
        auto& view = *qobject_cast<QTableView*>(&Widget(grid));
        const QModelIndex index = view.model()->index(row - 1, col);
        view.scrollTo(index);
        ClickAt(*view.viewport(), view.visualRect(index).center());
    }
    static void Press(Key key) { QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers); }
    void SelectAll(const QString& name) {
        Click(name);
        Press(KeyNamed("Ctrl+A"));
    }
    void ClickSpinButton(const QString& name, bool up) {
        auto& spin = *qobject_cast<QAbstractSpinBox*>(&Widget(name));
        QStyleOptionSpinBox option;
        option.initFrom(&spin);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.frame = true;
        const QRect button = spin.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                          up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &spin);
        ClickAt(spin, button.center());
    }
    // A key event a character, each to the widget focused then (a "." in an address moves the
    // focus on), selecting nothing first.
    static void TypeAtCaret(const QString& text) {
        for (const QChar c : text)
            if (QWidget* focused = QApplication::focusWidget()) QTest::keyClicks(focused, QString(c));
    }
    // As an input method does: the text composed, then committed in one piece.
    static void Compose(const QString& text) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return;
        QInputMethodEvent composing(text, {});
        QApplication::sendEvent(focused, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QApplication::sendEvent(focused, &committed);
    }
    // One wheel event a notch, positive away from the user, over the widget's middle.
    static void Wheel(QWidget& widget, int notches) {
        const QPointF at = widget.rect().center();
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent wheel(at, widget.mapToGlobal(at), {}, {0, notches > 0 ? 120 : -120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&widget, &wheel);
        }
    }
    void Input(const QJsonObject& step) {
        if (step.contains("type")) {
            SelectAll(step["type"].toString());
            TypeAtCaret(step["text"].toString());
        } else if (step.contains("paste")) {
            QApplication::clipboard()->setText(step["text"].toString());
            SelectAll(step["paste"].toString());
            Press(KeyNamed("Ctrl+V"));
        } else if (step.contains("cut")) {
            SelectAll(step["cut"].toString());
            Press(KeyNamed("Ctrl+X"));
        } else if (step.contains("copy")) {
            SelectAll(step["copy"].toString());
            Press(KeyNamed("Ctrl+C"));
        } else if (step.contains("compose")) {
            Compose(step["compose"].toString());
        } else if (step.contains("typeAtCaret")) {
            TypeAtCaret(step["typeAtCaret"].toString());
        } else if (step.contains("wheel")) {
            Wheel(Widget(step["wheel"].toString()), step["notches"].toInt());
        } else if (step.contains("click") && step.contains("tab")) {
            ClickTab(step["click"].toString(), step["tab"].toInt(), step["fillsBeforeShowing"].toString(),
                     step["leavesAlone"].toString());
        } else if (step.contains("click") && step.contains("cell")) {
            ClickCell(step["click"].toString(), step["cell"][0].toInt(), step["cell"][1].toInt());
        } else if (step.contains("click")) {
            Click(step["click"].toString());
        } else if (step.contains("closeBox")) {
            Window(step["closeBox"].toString()).close();  // as the window manager's close box does
        } else if (step.contains("spin")) {
            ClickSpinButton(step["spin"].toString(), step["button"].toString() == "up");
        } else if (step.contains("key")) {
            const Key key = KeyNamed(step["key"].toString());
            if (!step.contains("visits")) {
                for (int i = 0; i < step["times"].toInt(1); ++i) Press(key);
                return;
            }
            for (const QJsonValue expected : step["visits"].toArray()) {
                Press(key);
                EXPECT_EQ(FocusedControl(), expected.toString().toStdString())
                    << "after " << step["key"].toString().toStdString();
            }
        }
    }

    // With `watched`, also checks that the notebook's handler runs while that control is
    // still hidden, and so fills it before it shows; with `untouched`, that the page change
    // writes nothing into that grid, whose first cell the test marks in the model.
    void ClickTab(const QString& name, int index, const QString& watched, const QString& untouched) {
        // Empty until the handler runs, so a handler that was never called fails the check below
        // just as one that ran with the control already visible.
        std::optional<bool> shownDuringHandler;
        auto& notebook = Notebook(name);
        const auto handler = notebook.OnChange;
        // The wrapper holds its own copy of the handler, since the member it came from is being
        // overwritten, and passes the call on so that the page still changes as usual.
        if (!watched.isEmpty())
            notebook.OnChange = [&, handler](controls::TObject& sender, int tab, bool& allow) {
                shownDuringHandler = Widget(watched).isVisible();
                handler(sender, tab, allow);
            };
        controls::TStringGrid* grid = untouched.isEmpty() ? nullptr : Grid(untouched);
        const std::string kept = grid ? grid->Cells(1, 1) : std::string();
        if (grid) grid->SetCells(1, 1, "mark");
        QTabBar& tabs = *Widget(name).findChild<QTabBar*>();
        ClickAt(tabs, tabs.tabRect(index).center());
        // Put back before anything is checked: the wrapper refers to locals of this call and must
        // not outlive it.
        notebook.OnChange = handler;
        // The check does not stop the function when it fails, so the cell gets its old text back
        // either way and later steps see the grid unmarked.
        if (grid) {
            EXPECT_EQ(grid->Cells(1, 1), "mark") << untouched.toStdString() << " written by the page change";
            grid->SetCells(1, 1, kept);
        }
        if (watched.isEmpty()) return;
        EXPECT_EQ(shownDuringHandler, std::optional<bool>(false)) << watched.toStdString() << " during the page change";
        EXPECT_TRUE(Widget(watched).isVisible()) << watched.toStdString() << " after the page change";
    }
    // The name is compared although there is a single notebook to return, so that a wrong name in
    // the table fails instead of quietly acting on this one. Grid does the same.
    static controls::TTabbedNotebook& Notebook(const QString& name) {
        if (name != "TabbedNotebook1") throw std::logic_error("no notebook named " + name.toStdString());
        return *SubnetForm->TabbedNotebook1;
    }
    static controls::TStringGrid* Grid(const QString& name) {
        if (name != "SubnetStringGrid") throw std::logic_error("no grid named " + name.toStdString());
        return SubnetForm->SubnetStringGrid;
    }

    // Gives what the user sees, read from the widget and not from the model. A kind of widget
    // without a branch here throws, so it cannot pass as empty text.
    QString Text(const QString& name) const {
        QWidget& widget = Widget(name);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) return spin->text();
        if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text();
        if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
        throw std::logic_error(name.toStdString() + " shows no text");
    }
    // `visible` may name a form or a control; forms are tried first, because a control's lookup
    // goes another way.
    QWidget& Shape(const QString& name) const { return IsForm(name) ? Window(name) : Widget(name); }

    // Counts the runs of a spin edit's change handler from now on.
    void CountRuns(const QString& name) {
        // The handler keeps this reference, which holds because a map's elements stay in place
        // when others are added. The wrapper goes with the form at a restart, so a later stretch
        // has to ask for counting again.
        int& count = runs[name];
        count = 0;
        for (controls::TSpinEdit* spin : SpinEdits())
            if (spin->Name() == name.toStdString())
                spin->OnChange = [&count, inner = spin->OnChange](controls::TObject& s) {
                    ++count;
                    inner(s);
                };
    }
    // Read from SubnetForm at each call, since a restart replaces the form and its controls.
    static std::vector<controls::TSpinEdit*> SpinEdits() {
        return {SubnetForm->IPSpinEdit1,          SubnetForm->IPSpinEdit2,   SubnetForm->IPSpinEdit3,
                SubnetForm->IPSpinEdit4,          SubnetForm->HostSpinEdit1, SubnetForm->HostSpinEdit2,
                SubnetForm->HostSpinEdit3,        SubnetForm->HostSpinEdit4, SubnetForm->SubnetBitsSpinEdit,
                SubnetForm->SelectASubnetSpinEdit};
    }

    void CheckCells(const QString& grid, const QJsonObject& expected) {
        auto& view = *qobject_cast<QTableView*>(&Widget(grid));
        const QAbstractItemModel& model = *view.model();
        // The heading row is the view's header, not a row of its model.
        if (expected.contains("rowCount")) {
            // A grid with a heading and four model rows has a rowCount of 5 in the table.
            EXPECT_EQ(model.rowCount() + 1, expected["rowCount"].toInt()) << grid.toStdString();
        }
        for (const QJsonValue cell : expected["at"].toArray()) {
            // A cell is written as column, row, text. Row 0 is the heading, so [1, 0, ...] reads
            // the header of column 1, and [1, 3, ...] reads row 2 of the model.
            const int col = cell[0].toInt(), row = cell[1].toInt();
            const QString shown = row == 0 ? model.headerData(col, Qt::Horizontal).toString()
                                           : model.index(row - 1, col).data().toString();
            EXPECT_EQ(shown, cell[2].toString()) << grid.toStdString() << " cell " << col << "," << row;
        }
    }

    // Asks for what a screen reader would be told. Fields that can be edited must also report as
    // their value the same text they display.
    void CheckNamed(const QString& name, const QString& label) {
        QWidget& widget = Widget(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_NE(accessible, nullptr) << name.toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), label) << name.toStdString() << "'s accessible name";
        if (qobject_cast<QAbstractSpinBox*>(&widget) || qobject_cast<QLineEdit*>(&widget)) {
            EXPECT_EQ(accessible->text(QAccessible::Value), Text(name)) << name.toStdString() << " reads what it shows";
        }
    }

    // A form's name: that form shown modally; false: no form is.
    void CheckModal(const QJsonValue& expected) const {
        // Anything that is neither a name nor false fails here, so a `true` in the table is not
        // mistaken for "some form is modal".
        if (!expected.isString()) {
            EXPECT_EQ(expected, QJsonValue(false)) << "modal takes a form's name or false";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            return;
        }
        QWidget& window = Window(expected.toString());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
    }

    // Each check word's names and what they should be; beeps is skipped.
    void Check(const QJsonObject& e) {
        const auto each = [&](const char* word, auto check) {
            const QJsonObject items = e[word].toObject();
            for (auto it = items.begin(); it != items.end(); ++it) {
                SCOPED_TRACE(std::string(word) + " of " + it.key().toStdString());
                check(it.key(), it.value());
            }
        };
        each("named", [&](const QString& n, const QJsonValue& v) { CheckNamed(n, v.toString()); });
        each("text", [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(Text(n), v.toString()); });
        each("caption",
             [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(Window(n).windowTitle(), v.toString()); });
        each("visible", [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(Shape(n).isVisible(), v.toBool()); });
        each("page", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(Widget(n).findChild<QTabBar*>()->currentIndex(), v.toInt());
        });
        each("cells", [&](const QString& n, const QJsonValue& v) { CheckCells(n, v.toObject()); });
        each("hint", [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(Widget(n).toolTip(), v.toString()); });
        each("described", [&](const QString& n, const QJsonValue& v) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Widget(n));
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Description), v.toString()) << "the accessible description";
        });
        each("background", [&](const QString& n, const QJsonValue& v) {
            EXPECT_EQ(DominantColour(Widget(n)).name(), ColourNamed(v.toString()).name()) << v.toString().toStdString();
        });
        each("runs",
             [&](const QString& n, const QJsonValue& v) { EXPECT_EQ(runs.at(n), v.toInt()) << "handler runs"; });
        if (e.contains("clipboard")) {
            EXPECT_EQ(QApplication::clipboard()->text(), e["clipboard"].toString());
        }
        if (e.contains("focus")) {
            EXPECT_EQ(FocusedControl(), e["focus"].toString().toStdString());
        }
        if (e.contains("modal")) CheckModal(e["modal"]);
        if (e.contains("ended")) {
            EXPECT_EQ(program->application.Terminated(), e["ended"].toBool());
        }
    }

    // Set only while a stretch runs; the lookups of widgets and windows depend on it.
    std::unique_ptr<Program> program;
    std::map<QString, int> runs;
};

TEST_P(SubnetWindow, Case) { RunCase(); }

// A word misspelt or out of place fails the case before it runs, rather than checking nothing.
TEST(SubnetWindowWords, AStepMustBeOneActionOrExpectInWordsTheRunnerKnows) {
    // One sample of each kind of slip: a misspelt action, companion word or check, a companion the
    // action does not take, two actions at once, an `expect` with something beside it or without
    // an object, a companion with no action, and an empty step.
    for (const char* bad : {
             R"({"clik": "IPSpinEdit1"})",
             R"({"click": "IPSpinEdit1", "tims": 2})",
             R"({"click": "IPSpinEdit1", "text": "2"})",
             R"({"click": "IPSpinEdit1", "key": "Tab"})",
             R"({"typeAtCaret": "9", "text": "9"})",
             R"({"expect": {"txt": {"IPSpinEdit1": "199"}}})",
             R"({"expect": {"text": {"IPSpinEdit1": "199"}}, "form": "AboutBox"})",
             R"({"expect": "text"})",
             R"({"text": "10"})",
             R"({})",
         })
        EXPECT_FALSE(StepFaults(QJsonDocument::fromJson(bad).object(), kWords).isEmpty()) << bad;
    // The counterpart: correct steps must give no fault, including one with beeps, which is known
    // though skipped.
    for (const char* good : {
             R"({"key": "Tab", "visits": ["IPSpinEdit2"]})",
             R"({"typeAtCaret": "90"})",
             R"({"click": "TabbedNotebook1", "tab": 1, "leavesAlone": "SubnetStringGrid"})",
             R"({"expect": {"text": {"IPSpinEdit1": "199"}, "beeps": 0}})",
         })
        EXPECT_EQ(StepFaults(QJsonDocument::fromJson(good).object(), kWords), QStringList()) << good;
}

const auto kCaseName = [](const ::testing::TestParamInfo<Case>& tested) { return tested.param.name; };
INSTANTIATE_TEST_SUITE_P(Table, SubnetWindow, ::testing::ValuesIn(LoadCases(SUBNET_WINDOW_CASES)), kCaseName);
INSTANTIATE_TEST_SUITE_P(Practice, SubnetWindow, ::testing::ValuesIn(LoadCases(SUBNET_PRACTICE_CASES)), kCaseName);

}  // namespace
