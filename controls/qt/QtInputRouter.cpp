#include "QtInputRouter.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <QWindow>

#include "QtControl.h"
#include "QtForm.h"
#include "QtKeys.h"
#include "QtTextField.h"
#include "controls/Application.h"
#include "controls/Edit.h"
#include "controls/Form.h"

namespace controls::qt {

namespace {

TWinControl* FocusableControlOf(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* control = dynamic_cast<TWinControl*>(ControlOf(widget));
    return control && control->TabStop() && control->ParentForm() ? control : nullptr;
}

TApplication& ApplicationOf(TWinControl& control) { return control.ParentForm()->Application(); }

// The clipboard's part of the keys that the model leaves to the window system's clipboard.
void Clipboard(TKeyResult result, TCustomEdit& edit) {
    if (result == TKeyResult::krHandled || result == TKeyResult::krIgnored) return;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (result == TKeyResult::krCopy) {
        if (edit.SelLength() > 0) clipboard.setText(QString::fromStdString(edit.SelText()));
    } else if (result == TKeyResult::krCut) {
        const std::string cut = edit.Cut();
        if (!cut.empty()) clipboard.setText(QString::fromStdString(cut));
    } else if (result == TKeyResult::krPaste) {
        edit.Paste(ModelText(clipboard.text()));
    }
}

bool Key(QObject* watched, QKeyEvent& event) {
    TWinControl* control = FocusableControlOf(watched);
    if (!control) return false;
    // A key the focused control left goes on to its parents; it is not their controls' to take.
    const auto* widget = static_cast<QWidget*>(watched);
    const QWidget* focus = QApplication::focusWidget();
    if (focus && widget->isAncestorOf(focus) && ControlOf(focus) != control) return false;
    const TKeyStroke stroke = ToKeyStroke(event);
    const std::string typed = ModelText(TypedText(event));
    ApplicationOf(*control).Dispatch([&] {
        const TKeyResult result = control->KeyStroke(stroke, typed);
        if (TCustomEdit* edit = control->TextEditor()) Clipboard(result, *edit);
    });
    // Taken, whatever the model said, and so is one whose handler failed: a key the model
    // leaves is no widget's to act on by Qt's own rules (a table would select the cell a typed
    // digit, End or PageDown leads to; a field would type text the model did not take).
    return true;
}

// Text an input method commits is typed; what it is still composing shows as Qt shows it,
// without changing the text.
bool InputMethod(QObject* watched, QInputMethodEvent& event) {
    TWinControl* control = FocusableControlOf(watched);
    if (!control || !control->TakesText() || event.commitString().isEmpty()) return false;
    const std::string committed = ModelText(event.commitString());
    ApplicationOf(*control).Dispatch([&] { control->KeyPress(committed); });
    QInputMethodEvent composing(event.preeditString(), event.attributes());
    QCoreApplication::sendEvent(watched, &composing);
    return true;
}

// A press of a finger: Qt makes a mouse press of a touch that no widget takes, and some window
// systems make one of their own.
bool IsTouch(const QMouseEvent& event) {
    const QPointingDevice* device = event.pointingDevice();
    return event.source() == Qt::MouseEventSynthesizedByQt || event.source() == Qt::MouseEventSynthesizedBySystem ||
           (device && device->type() == QInputDevice::DeviceType::TouchScreen);
}

// A press goes to its window before its widget, and the widget is given the focus between the
// two: the window's press says whether a finger brings the focus.
struct Press {
    bool touch = false;       // the press on its way from the window to its widget is a finger's
    bool swallowing = false;  // the press, and the moves and release after it, are kept from the field
};
Press press;

TFocusReason ToFocusReason(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::TabFocusReason: return TFocusReason::frTab;
    case Qt::BacktabFocusReason: return TFocusReason::frBacktab;
    case Qt::MouseFocusReason: return press.touch ? TFocusReason::frTouch : TFocusReason::frMouse;
    default: return TFocusReason::frOther;
    }
}

// The focus coming back with a window, or leaving for a menu and back, moves nothing within
// the form.
void FocusIn(QObject* watched, const QFocusEvent& event) {
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    TWinControl* control = FocusableControlOf(watched);
    if (!control) return;
    const TFocusReason given = ToFocusReason(reason);
    // A tap selected the field's text in the model; the line edit would put its caret where the
    // finger landed, so the tap itself does not reach it.
    if (given == TFocusReason::frTouch && dynamic_cast<TCustomEdit*>(control)) press.swallowing = true;
    TForm& form = *control->ParentForm();
    form.Application().Dispatch([&] { form.FocusControl(*control, given); });
}

// Whether a mouse event is kept from its widget: the rest of a tap that gave a field the focus.
bool Mouse(QObject* watched, const QEvent& event) {
    const bool atWindow = qobject_cast<QWindow*>(watched) != nullptr;
    if (event.type() == QEvent::MouseButtonPress && atWindow) {
        press = {.touch = IsTouch(static_cast<const QMouseEvent&>(event)), .swallowing = false};
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (atWindow || !widget) return false;
    if (event.type() == QEvent::MouseButtonPress) {
        press.touch = false;
        if (auto* form = qobject_cast<QtForm*>(widget->window())) form->Pressed();
    }
    if (!press.swallowing) return false;
    if (event.type() == QEvent::MouseButtonRelease) press.swallowing = false;
    return true;
}

}  // namespace

void QtInputRouter::Install() {
    if (qApp->findChild<QtInputRouter*>(QString(), Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new QtInputRouter(qApp));
}

bool QtInputRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: return Key(watched, static_cast<QKeyEvent&>(*event));
    case QEvent::InputMethod: return InputMethod(watched, static_cast<QInputMethodEvent&>(*event));
    case QEvent::FocusIn: FocusIn(watched, static_cast<QFocusEvent&>(*event)); return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return Mouse(watched, *event);
    default: return false;
    }
}

}  // namespace controls::qt
