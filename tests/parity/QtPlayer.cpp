// The Qt player: the program in its real windows on the offscreen platform, every step as the
// key and mouse events a user's input makes, clicks delivered to the window as the window system
// delivers them. The state is read from the model, which the widgets show (the monkey test
// checks that they do).

#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "Player.h"
#include "Program.h"
#include "State.h"
#include "controls/Edit.h"
#include "controls/LinkFollower.h"
#include "controls/Repeat.h"
#include "controls/Utf8.h"
#include "tests/qt/ProgramWindows.h"

namespace parity {

namespace {

using controls::TKey;

Qt::Key QtKey(TKey key, bool shift) {
    static const std::map<TKey, Qt::Key> keys{
        {TKey::vkBack, Qt::Key_Backspace},
        {TKey::vkTab, Qt::Key_Tab},
        {TKey::vkReturn, Qt::Key_Return},
        {TKey::vkEscape, Qt::Key_Escape},
        {TKey::vkSpace, Qt::Key_Space},
        {TKey::vkPrior, Qt::Key_PageUp},
        {TKey::vkNext, Qt::Key_PageDown},
        {TKey::vkEnd, Qt::Key_End},
        {TKey::vkHome, Qt::Key_Home},
        {TKey::vkLeft, Qt::Key_Left},
        {TKey::vkUp, Qt::Key_Up},
        {TKey::vkRight, Qt::Key_Right},
        {TKey::vkDown, Qt::Key_Down},
        {TKey::vkInsert, Qt::Key_Insert},
        {TKey::vkDelete, Qt::Key_Delete},
        {TKey::vkF6, Qt::Key_F6},
        {TKey::vkF10, Qt::Key_F10},
        {TKey::vkA, Qt::Key_A},
        {TKey::vkC, Qt::Key_C},
        {TKey::vkV, Qt::Key_V},
        {TKey::vkX, Qt::Key_X},
        {TKey::vkY, Qt::Key_Y},
        {TKey::vkZ, Qt::Key_Z},
    };
    // The window system sends Shift+Tab as Backtab.
    if (key == TKey::vkTab && shift) return Qt::Key_Backtab;
    const auto found = keys.find(key);
    return found == keys.end() ? Qt::Key_unknown : found->second;
}

Qt::KeyboardModifiers QtModifiers(const controls::TShiftState& shift) {
    Qt::KeyboardModifiers m;
    if (shift.Shift) m |= Qt::ShiftModifier;
    if (shift.Ctrl) m |= Qt::ControlModifier;
    if (shift.Alt) m |= Qt::AltModifier;
    return m;
}

QRect BarPart(const QScrollBar& bar, QStyle::SubControl part) {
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

QRect SpinButton(const QAbstractSpinBox& spin, bool up) {
    QStyleOptionSpinBox option;
    option.initFrom(&spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    return spin.style()->subControlRect(QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown,
                                        &spin);
}

// A point of a widget in its window, where the window system delivers the pointer's events.
QPoint InWindow(QWidget& widget, QPoint point) {
    return widget.window()->windowHandle()->mapFromGlobal(widget.mapToGlobal(point));
}

// A click at a point of a widget, delivered to its window as the window system does.
void ClickAt(QWidget& widget, QPoint point) {
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, point));
}

// The pointer moved to the point, then clicking there: what a menu sees of a user's click.
void MoveAndClickAt(QWidget& widget, QPoint point) {
    QTest::mouseMove(widget.window()->windowHandle(), InWindow(widget, point));
    QCoreApplication::processEvents();
    ClickAt(widget, point);
}

// The repeat's next step, as its timer gives it: the one of the widget's timers (its own or a
// QTimer child's) that runs at the repeat's delay or interval, fired at once instead of waiting
// for it. None when the widget has stopped repeating.
bool FireRepeat(QObject& widget) {
    std::vector<QObject*> owners{&widget};
    for (QTimer* timer : widget.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) owners.push_back(timer);
    for (QObject* owner : owners) {
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(owner)) {
            if (timer.interval != controls::kRepeatDelayMs && timer.interval != controls::kRepeatIntervalMs) continue;
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(owner, &event);
            return true;
        }
    }
    return false;
}

class QtSession {
public:
    QtSession(const std::vector<Step>& steps, const Record& record) : steps_(steps), record_(record) {}

    void Run() {
        program_.application.MainForm()->Show();
        program_.main().activateWindow();
        if (!QTest::qWaitForWindowActive(&program_.main()))
            throw std::runtime_error("the main window never became active");
        QTimer::singleShot(0, [this] {
            Settle();
            record_(State(program_.application));
            RunSteps(0);
        });
        program_.application.Run();
    }

private:
    // A step may open a modal form, whose loop then runs the steps that follow, as a user goes
    // on in the box; otherwise they follow once the step's events are handled.
    void RunSteps(std::size_t i) {
        for (; i < steps_.size(); ++i) {
            AwaitTopWindow();
            const QPointer<QWidget> modalBefore = QApplication::activeModalWidget();
            bool continued = false;
            QTimer inModal;
            QObject::connect(&inModal, &QTimer::timeout, [&, i] {
                if (continued || QApplication::activeModalWidget() == modalBefore) return;
                continued = true;
                inModal.stop();
                SettleAll();
                record_(State(program_.application));
                RunSteps(i + 1);
            });
            inModal.start(0);
            if (steps_[i].kind == StepKind::Link) Give(steps_[i].text);
            else if (!program_.application.Terminated()) Act(steps_[i]);
            inModal.stop();
            if (continued) return;
            // A link kept while a modal form showed applies once the input that closed it is done.
            links_.Settle();
            SettleAll();
            record_(State(program_.application));
        }
        // The last step played, the session ends, leaving every loop: a modal form's too, if the
        // session leaves one open.
        QCoreApplication::exit(0);
    }

    // The desktop takes a link only at start-up: one given while it runs is handed over as the
    // page hands over one pasted into its address, unless the address holds it already.
    void Give(const std::string& link) {
        if (!program_.application.Terminated() && link != ProgramLink()) links_.Follow(link);
    }

    // Tab until the control's widget has the focus, by Qt's own focus.
    void TabTo(const std::string& name) {
        for (int i = 0; i < kTabToPresses && !program_.application.Terminated(); ++i) {
            if (FocusedControl() == name) return;
            QTest::keyClick(&KeyTarget(), Qt::Key_Tab);
            Settle();
        }
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // The step's events handled, and the window system's turn to another window if the one
    // with the keyboard has gone.
    void SettleAll() {
        Settle();
        AwaitTopWindow();
        Settle();
    }

    QWidget* WindowOf(const controls::TForm* form) const {
        const auto& forms = program_.application.Forms();
        for (std::size_t i = 0; i < forms.size() && i < program_.windows.size(); ++i)
            if (forms[i].get() == form) return program_.windows[i].get();
        return nullptr;
    }

    // As a user waits for a box to come up, or for the window behind to be back in front: the
    // window the model has turned to, which the offscreen platform, having no window system of
    // its own, may not have activated yet.
    void AwaitTopWindow() {
        const controls::TApplication& app = program_.application;
        if (app.Terminated()) return;
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* top = modal ? modal : WindowOf(app.ActiveForm());
        if (!top || !top->isVisible() || top->isActiveWindow()) return;
        if (!modal) top->activateWindow();
        // Keys would go nowhere; the states will tell.
        if (!QTest::qWaitForWindowActive(top)) qWarning("parity: %s never became active", qPrintable(top->objectName()));
    }

    bool MenuTakesFramePress(const std::string& formName) {
        controls::TApplication& app = program_.application;
        bool shown = false, taken = false;
        for (const auto& form : app.Forms())
            if (form->Name() == formName) shown = form->Showing();
        if (!shown) return false;
        for (const auto& form : app.Forms())
            if (controls::TMainMenu* menu = form->Menu(); menu && menu->Active())
                app.Dispatch([&] { taken = menu->PressOutside() || taken; });
        if (taken) Settle();
        return taken;
    }

    // A window that the pointer turns to, as the window system does on a press in it: none
    // behind a modal one, and only the main window or the one in front (Step.h).
    QWidget* TurnTo(const std::string& formName) {
        const auto& forms = program_.application.Forms();
        for (std::size_t i = 0; i < forms.size() && i < program_.windows.size(); ++i) {
            if (forms[i]->Name() != formName) continue;
            QWidget& window = *program_.windows[i];
            QWidget* modal = QApplication::activeModalWidget();
            if (!window.isVisible() || (modal && modal != &window)) return nullptr;
            const controls::TApplication& app = program_.application;
            if (forms[i].get() != app.MainForm() && forms[i].get() != app.ActiveForm()) return nullptr;
            if (!window.isActiveWindow()) {
                window.activateWindow();
                if (!QTest::qWaitForWindowActive(&window))
                    qWarning("parity: %s never became active", qPrintable(window.objectName()));
                Settle();
            }
            return &window;
        }
        return nullptr;
    }

    // Where the keys go: an open menu, which has the keyboard while it shows, else the focus
    // widget, else the window in front.
    QWidget& KeyTarget() const {
        if (QWidget* popup = QApplication::activePopupWidget()) return *popup;
        if (QWidget* focus = QApplication::focusWidget()) return *focus;
        if (QWidget* modal = QApplication::activeModalWidget()) return *modal;
        return program_.main();
    }

    // The control's widget in the window in front, or in the window named, if it is there and
    // can be clicked.
    QWidget* Reachable(const Step& step) const {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* front = modal ? modal : WindowOf(&KeyForm(program_.application));
        if (!step.form.empty()) {
            front = nullptr;
            for (const auto& window : program_.windows)
                if (window->objectName() == QString::fromStdString(step.form)) front = window.get();
        }
        auto* widget = front ? front->findChild<QWidget*>(QString::fromStdString(step.control)) : nullptr;
        return widget && widget->isVisible() && widget->isEnabled() ? widget : nullptr;
    }

    // A click into a field only while its text surely fits (Step.h), by the model's text and
    // width, which the widget shows.
    bool FieldClickable(const Step& step, const QWidget& widget) const {
        if (step.kind != StepKind::Click) return true;
        for (const auto& form : program_.application.Forms()) {
            if (QString::fromStdString(form->Name()) != widget.window()->objectName()) continue;
            const auto* edit = dynamic_cast<const controls::TCustomEdit*>(FindControl(*form, step.control));
            return !edit || parity::FieldClickable(controls::DecodeUtf8(edit->Text()).size(), edit->Width());
        }
        return true;
    }

    // Whether the pointer has a place to press for the step, by the rules of Step.h.
    static bool Pressable(const Step& step, QWidget& widget) {
        const auto* bar = qobject_cast<QScrollBar*>(&widget);
        if (step.kind == StepKind::Drag) return bar && bar->maximum() > bar->minimum();
        if (step.kind == StepKind::Hold && step.spinButton) return qobject_cast<QAbstractSpinBox*>(&widget);
        if (step.kind == StepKind::Hold && !bar) return false;
        if (!bar || !step.page) return true;
        if (step.kind == StepKind::Hold)
            return TroughHoldReachable(bar->value(), bar->minimum(), bar->maximum(), bar->pageStep(), step.direction,
                                       step.repeats);
        return step.kind != StepKind::Bar || TroughReachable(bar->value(), bar->minimum(), bar->maximum(), step.direction);
    }

    void Act(const Step& step) {
        if (step.kind == StepKind::Key) {
            QTest::keyClick(&KeyTarget(), QtKey(step.key.Key, step.key.Shift.Shift), QtModifiers(step.key.Shift));
            return;
        }
        if (step.kind == StepKind::Type) {
            for (const char c : step.text)
                if (!program_.application.Terminated()) QTest::keyClick(&KeyTarget(), c);
            return;
        }
        if (step.kind == StepKind::Paste) {
            // The text on the clipboard, then the key that pastes it.
            QGuiApplication::clipboard()->setText(QString::fromStdString(step.text));
            QTest::keyClick(&KeyTarget(), Qt::Key_V, Qt::ControlModifier);
            return;
        }
        if (step.kind == StepKind::Close) {
            // What the window system sends for the close box.
            // A press on the frame while a bar's menu is open goes to the menu, which grabs the
            // pointer; the offscreen platform has no frame to press, so it is handed over here.
            if (MenuTakesFramePress(step.control)) return;
            QWidget* window = TurnTo(step.control);
            if (!window) return;
            QCloseEvent event;
            QCoreApplication::sendEvent(window->windowHandle(), &event);
            return;
        }
        if (step.kind == StepKind::Menu) return ChooseFromMenu(step);
        if (step.kind == StepKind::TabTo) return TabTo(step.control);
        QWidget* widget = Reachable(step);
        if (!widget || !Pressable(step, *widget) || !FieldClickable(step, *widget)) return;
        // The wheel turns to no window; a press does.
        if (!step.form.empty() && step.kind != StepKind::Wheel && !TurnTo(step.form)) return;
        switch (step.kind) {
        case StepKind::Spin:
            return ClickAt(*widget, SpinButton(*qobject_cast<QAbstractSpinBox*>(widget), step.direction > 0).center());
        case StepKind::Tab: {
            QTabBar& tabs = *widget->findChild<QTabBar*>();
            return ClickAt(tabs, tabs.tabRect(step.index).center());
        }
        case StepKind::Item: {
            const auto items = widget->findChildren<QRadioButton*>();
            if (step.index < 0 || step.index >= items.size()) return;
            return ClickAt(*items[step.index], items[step.index]->rect().center());
        }
        case StepKind::Bar: return ClickBar(*qobject_cast<QScrollBar*>(widget), step);
        case StepKind::Drag:
            if (auto* bar = qobject_cast<QScrollBar*>(widget)) DragThumb(*bar, step.position);
            return;
        case StepKind::Hold: return Hold(*widget, step);
        case StepKind::Wheel: return Wheel(*widget, step.notches);
        default: return ClickControl(*widget);
        }
    }

    // One event a notch over the widget's middle; a notebook's over its tabs.
    static void Wheel(QWidget& widget, int notches) {
        QWidget* tabs = widget.findChild<QTabBar*>();
        QWidget& target = tabs ? *tabs : widget;
        const QPointF at = QRectF(target.rect()).center();
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at, target.mapToGlobal(at), {}, QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&target, &event);
        }
    }

    static void ClickBar(QScrollBar& bar, const Step& step) {
        const QStyle::SubControl part =
            step.page ? (step.direction > 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)
                      : (step.direction > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
        const QRect rect = BarPart(bar, part);
        if (step.page && !TroughReachable(bar.value(), bar.minimum(), bar.maximum(), step.direction)) return;
        if (rect.isEmpty()) return;
        ClickAt(bar, rect.center());
    }

    // A title of the bar clicked, then an item of the menu that opens, or the title again.
    void ChooseFromMenu(const Step& step) {
        const auto& forms = program_.application.Forms();
        for (std::size_t f = 0; f < forms.size(); ++f) {
            const controls::TMainMenu* menu = forms[f]->Menu();
            if (!menu) continue;
            for (const auto& title : menu->Items().Items()) {
                if (title->Name() != step.control) continue;
                QWidget* window = TurnTo(forms[f]->Name());
                auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
                if (!bar) return;
                QAction* titleAction = nullptr;
                for (QAction* a : bar->actions())
                    if (a->text() == QString::fromStdString(title->Caption())) titleAction = a;
                if (!titleAction) return;
                MoveAndClickAt(*bar, bar->actionGeometry(titleAction).center());
                Settle();
                if (step.item.empty()) return ClickAt(*bar, bar->actionGeometry(titleAction).center());
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!popup) return;
                for (const auto& item : title->Items()) {
                    if (item->Name() != step.item) continue;
                    for (QAction* a : popup->actions())
                        if (a->text() == QString::fromStdString(item->Caption()))
                            return MoveAndClickAt(*popup, popup->actionGeometry(a).center());
                }
                return;
            }
        }
    }

    // The thumb pressed at its middle and moved to where its middle shows the position: the
    // pixel of the bar's travel that Qt reads as that position, nearest the ideal; beyond the
    // trough's end for either end of the range.
    static void DragThumb(QScrollBar& bar, int position) {
        if (bar.maximum() <= bar.minimum()) return;
        const bool across = bar.orientation() == Qt::Horizontal;
        const QRect thumb = BarPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = BarPart(bar, QStyle::SC_ScrollBarGroove);
        const int length = across ? thumb.width() : thumb.height();
        const int start = across ? groove.x() : groove.y();
        const int span = (across ? groove.width() : groove.height()) - length;
        const int target = std::clamp(position, bar.minimum(), bar.maximum());
        int offset;
        if (target == bar.minimum()) {
            offset = -length;
        } else if (target == bar.maximum()) {
            offset = span + length;
        } else {
            const int ideal = QStyle::sliderPositionFromValue(bar.minimum(), bar.maximum(), target, span);
            offset = ideal;
            for (int d = 0; d <= span; ++d) {
                if (QStyle::sliderValueFromPosition(bar.minimum(), bar.maximum(), ideal - d, span) == target) {
                    offset = ideal - d;
                    break;
                }
                if (QStyle::sliderValueFromPosition(bar.minimum(), bar.maximum(), ideal + d, span) == target) {
                    offset = ideal + d;
                    break;
                }
            }
        }
        const QPoint from = thumb.center();
        const int along = start + offset + length / 2;
        const QPoint to = across ? QPoint(along, from.y()) : QPoint(from.x(), along);
        QWindow* window = bar.window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, InWindow(bar, from));
        QTest::mouseMove(window, InWindow(bar, (from + to) / 2));
        QTest::mouseMove(window, InWindow(bar, to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(bar, to));
    }

    // The press, then as many of the repeat's steps as the step asks, each fired by the
    // widget's own repeat timer's event, then the release: the count is the schedule's, not
    // the machine's speed. The trough is held at its far end (Step.h).
    static void Hold(QWidget& widget, const Step& step) {
        QPoint at;
        QWidget* repeating = &widget;
        if (step.spinButton) {
            auto* spin = qobject_cast<QAbstractSpinBox*>(&widget);
            if (!spin) return;
            at = SpinButton(*spin, step.direction > 0).center();
        } else {
            auto* bar = qobject_cast<QScrollBar*>(&widget);
            if (!bar) return;
            if (step.page && !TroughHoldReachable(bar->value(), bar->minimum(), bar->maximum(), bar->pageStep(),
                                                  step.direction, step.repeats))
                return;
            const QStyle::SubControl part =
                step.page ? (step.direction > 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)
                          : (step.direction > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
            const QRect rect = BarPart(*bar, part);
            if (rect.isEmpty()) return;
            at = rect.center();
            if (step.page) {
                const bool across = bar->orientation() == Qt::Horizontal;
                const QPoint end = step.direction > 0 ? rect.bottomRight() : rect.topLeft();
                const int inward = step.direction > 0 ? -1 : 1;
                at = across ? QPoint(end.x() + inward, at.y()) : QPoint(at.x(), end.y() + inward);
            }
        }
        QWindow* window = widget.window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, InWindow(widget, at));
        for (int i = 0; i < step.repeats && FireRepeat(*repeating); ++i) {
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(widget, at));
    }

    // A field at the right end of its text area, which puts the caret after the text; anything
    // else in its middle.
    static void ClickControl(QWidget& widget) {
        QLineEdit* edit = qobject_cast<QLineEdit*>(&widget);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) edit = spin->findChild<QLineEdit*>();
        if (!edit) return ClickAt(widget, widget.rect().center());
        const QRect text = edit->contentsRect().marginsRemoved(edit->textMargins());
        ClickAt(*edit, {text.right() - 4, text.center().y()});
    }

    const std::vector<Step>& steps_;
    const Record& record_;
    ProgramWindows program_{StartUp};
    controls::TLinkFollower links_{program_.application, ApplyProgramLink};
};

}  // namespace

void PlayQt(const std::vector<Step>& steps, const Record& record) { QtSession(steps, record).Run(); }

}  // namespace parity
