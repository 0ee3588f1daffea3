// The Qt player: the program in its real windows on the offscreen platform, every step as the
// key and mouse events a user's input makes, clicks delivered to the window as the window system
// delivers them. The state is read from the model, which the widgets show (the monkey test
// checks that they do).

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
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
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "Player.h"
#include "Program.h"
#include "State.h"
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

// A click at a point of a widget, delivered to its window as the window system does.
void ClickAt(QWidget& widget, QPoint point) {
    QWindow* window = widget.window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget.mapToGlobal(point)));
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
                Settle();
                record_(State(program_.application));
                RunSteps(i + 1);
            });
            inModal.start(0);
            if (!program_.application.Terminated()) Act(steps_[i]);
            inModal.stop();
            if (continued) return;
            Settle();
            record_(State(program_.application));
        }
        // The last step played, the session ends, leaving every loop: a modal form's too, if the
        // session leaves one open.
        QCoreApplication::exit(0);
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // As a user waits for a box to come up, or for the window behind to be back in front.
    void AwaitTopWindow() const {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget& top = modal ? *modal : program_.main();
        if (!top.isVisible() || top.isActiveWindow()) return;
        if (!modal) top.activateWindow();
        // Keys would go nowhere; the states will tell.
        if (!QTest::qWaitForWindowActive(&top))
            qWarning("parity: %s never became active", qPrintable(top.objectName()));
    }

    // Where the keys go: the focus widget, else the window in front.
    QWidget& KeyTarget() const {
        if (QWidget* focus = QApplication::focusWidget()) return *focus;
        if (QWidget* modal = QApplication::activeModalWidget()) return *modal;
        return program_.main();
    }

    // The control's widget in the window in front, if it is there and can be clicked.
    QWidget* Reachable(const std::string& name) const {
        const QString wanted = QString::fromStdString(name);
        QWidget* modal = QApplication::activeModalWidget();
        QWidget& front = modal ? *modal : program_.main();
        auto* widget = front.findChild<QWidget*>(wanted);
        return widget && widget->isVisible() && widget->isEnabled() ? widget : nullptr;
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
        QWidget* widget = Reachable(step.control);
        if (!widget) return;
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
};

}  // namespace

void PlayQt(const std::vector<Step>& steps, const Record& record) { QtSession(steps, record).Run(); }

}  // namespace parity
