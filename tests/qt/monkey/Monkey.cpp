#include "Monkey.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <QWheelEvent>
#include <iterator>

namespace {

const Qt::Key kKeys[] = {
    Qt::Key_0,      Qt::Key_1,    Qt::Key_2,     Qt::Key_5,        Qt::Key_9,        Qt::Key_Minus,   Qt::Key_Plus,
    Qt::Key_Period, Qt::Key_Comma, Qt::Key_A,    Qt::Key_X,        Qt::Key_Space,    Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,     Qt::Key_Home,     Qt::Key_End,     Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Escape,  Qt::Key_F1,
};

QString Describe(const QWidget& widget) {
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                        : widget.objectName();
    return name + (widget.window() != &widget ? " in " + widget.window()->objectName() : QString());
}

}  // namespace

std::string Monkey::Act() {
    if (QWidget* modal = QApplication::activeModalWidget()) return ActOn(*modal);
    // An open menu mostly gets chosen from; otherwise the click elsewhere closes it.
    if (QWidget* menu = QApplication::activePopupWidget(); menu && Below(3) != 0) return ActOn(*menu);
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) shown.push_back(window);
    if (shown.isEmpty()) return "nothing shown";
    QWidget& window = *shown[Below(static_cast<int>(shown.size()))];
    // Turning to a window makes it the active one, where the keys go.
    if (!window.isActiveWindow()) {
        window.activateWindow();
        QCoreApplication::processEvents();
    }
    return ActOn(window);
}

// Keys go where the keyboard sends them, to the focus widget; the mouse goes anywhere.
std::string Monkey::ActOn(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    QWidget& keys = focus && focus->window() == &window ? *focus : window;
    switch (Below(13)) {
    case 0:
    case 1:
    case 2: return PressKey(keys);
    case 3: {
        const QString text = AnyText(true);
        QTest::keyClicks(&keys, text);
        return "typed \"" + text.toStdString() + "\" into " + Describe(keys).toStdString();
    }
    case 4: return Paste(keys);
    case 5:
    case 6:
    case 7: return Click(AnyWidgetOf(window));
    case 8: return Wheel(AnyWidgetOf(window));
    case 9: return Commit();
    case 10: return Assist(AnyWidgetOf(window, true));
    default: return Drag(AnyWidgetOf(window));
    }
}

QWidget& Monkey::AnyWidgetOf(QWidget& window, bool disabledToo) {
    QList<QWidget*> shown{&window};
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->isVisible() && (disabledToo || child->isEnabled())) shown.push_back(child);
    return *shown[Below(static_cast<int>(shown.size()))];
}

QPoint Monkey::AnyPointOf(const QWidget& widget) {
    return {Below(std::max(widget.width(), 1)), Below(std::max(widget.height(), 1))};
}

// Typing takes ASCII only (Qt Test has no keys for the rest); pasting takes anything.
QString Monkey::AnyText(bool typed) {
    static const QString keys = QStringLiteral("0123456789+-., abc");
    static const QString any = keys + QStringLiteral("\t\n\u00e9\u20ac\U0001F600");
    const QString& alphabet = typed ? keys : any;
    QString text;
    for (int n = Below(8); n > 0; --n) text += alphabet[Below(static_cast<int>(alphabet.size()))];
    return text;
}

std::string Monkey::PressKey(QWidget& target) {
    const Qt::Key key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
    const Qt::KeyboardModifiers modifiers = Below(6) == 0 ? Qt::ControlModifier : Below(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(&target, key, modifiers);
    return "key " + QKeySequence(key | modifiers).toString().toStdString() + " on " + Describe(target).toStdString();
}

std::string Monkey::Click(QWidget& target) {
    const QPoint at = AnyPointOf(target);
    // Left only: the right button opens the edits' context menus, whose own event loops would
    // wait for a user.
    if (Below(6) == 0)
        QTest::mouseDClick(&target, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(&target, Qt::LeftButton, {}, at);
    return "click at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " + Describe(target).toStdString();
}

// Press, move through a few points, release: a drag of a thumb, a selection, or nothing.
std::string Monkey::Drag(QWidget& target) {
    const QPoint from = AnyPointOf(target);
    const QPoint to = AnyPointOf(target);
    QTest::mousePress(&target, Qt::LeftButton, {}, from);
    const int steps = 1 + Below(12);
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(&target, from + (to - from) * i / steps);
    QTest::mouseRelease(&target, Qt::LeftButton, {}, to);
    return "drag from " + std::to_string(from.x()) + "," + std::to_string(from.y()) + " to " + std::to_string(to.x()) +
           "," + std::to_string(to.y()) + " on " + Describe(target).toStdString();
}

std::string Monkey::Paste(QWidget& target) {
    const QString text = AnyText(false);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
    return "pasted \"" + text.toStdString() + "\" into " + Describe(target).toStdString();
}

// A notch of the wheel either way, or a part of one, as a fine-grained wheel turns.
std::string Monkey::Wheel(QWidget& target) {
    const QPoint at = AnyPointOf(target);
    const int delta = (Below(2) == 0 ? 1 : -1) * (Below(4) == 0 ? 40 : 120);
    QWheelEvent event(at, target.mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&target, &event);
    return "wheel " + std::to_string(delta) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " +
           Describe(target).toStdString();
}

// An input method sends its text where the keys go.
std::string Monkey::Commit() {
    QObject* focus = QGuiApplication::focusObject();
    if (!focus) return "an input method with nowhere to commit";
    const QString text = AnyText(false);
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(focus, &event);
    const auto* widget = qobject_cast<QWidget*>(focus);
    return "input method committed \"" + text.toStdString() + "\" to " +
           (widget ? Describe(*widget) : focus->objectName()).toStdString();
}

// What a screen reader or an automation client can do to a widget: set its value, insert text,
// or take one of its actions.
std::string Monkey::Assist(QWidget& target) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&target);
    const std::string on = " on " + Describe(target).toStdString();
    if (!iface) return "nothing accessible" + on;
    if (QAccessibleValueInterface* value = iface->valueInterface(); value && Below(2) == 0) {
        const int v = Below(300) - 20;
        value->setCurrentValue(v);
        return "assistive value " + std::to_string(v) + on;
    }
    if (QAccessibleEditableTextInterface* text = iface->editableTextInterface(); text && Below(2) == 0) {
        const QString inserted = AnyText(false);
        text->insertText(0, inserted);
        return "assistive insert \"" + inserted.toStdString() + "\"" + on;
    }
    if (QAccessibleActionInterface* actions = iface->actionInterface()) {
        const QStringList names = actions->actionNames();
        if (!names.isEmpty()) {
            const QString name = names[Below(static_cast<int>(names.size()))];
            actions->doAction(name);
            return "assistive action " + name.toStdString() + on;
        }
    }
    return "no assistive action" + on;
}
