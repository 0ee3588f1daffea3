#include "QtControl.h"

#include <QApplication>
#include <algorithm>

#include "QtColor.h"
#include "QtFont.h"

namespace controls::qt {

namespace {

constexpr const char* kControlProperty = "control";

}  // namespace

ViewLink::ViewLink(QWidget& widget, TControl& control, std::function<void()> view) : control_(control) {
    widget.setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
    control_.SetView(std::move(view));
}

// Within the widget's window: a popup of a control's (its context menu) is no part of it.
TControl* ControlOf(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        const QVariant control = widget->property(kControlProperty);
        if (control.isValid()) return static_cast<TControl*>(control.value<void*>());
    }
    return nullptr;
}

int WheelTurn(const QWheelEvent& event) {
    const QPoint delta = event.angleDelta();
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    return event.inverted() ? -turn : turn;
}

ViewLink::~ViewLink() { control_.SetView(nullptr); }

void ShowPlacement(QWidget& widget, const TControl& control) {
    widget.setObjectName(QString::fromStdString(control.Name()));
    // Aligning in a window made very small can leave a control a negative size.
    widget.setGeometry(control.Left(), control.Top(), std::max(control.Width(), 0), std::max(control.Height(), 0));
    // Qt moves the focus off a widget it hides as a Tab of the window's would, which the window
    // hands to the model; the model has put its focus elsewhere already, and the window shows it.
    if (!control.Visible()) {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == &widget || widget.isAncestorOf(focus))) widget.window()->setFocus(Qt::OtherFocusReason);
    }
    widget.setVisible(control.Visible());
    widget.setEnabled(control.Enabled());
    widget.setToolTip(QString::fromStdString(control.Hint()));
    // Qt tells screen readers of every setting, so only a new name is set.
    const QString name = QString::fromStdString(control.AccessibleName());
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

void ShowFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole) {
    widget.setFont(ToQFont(font));
    ShowColor(widget, textRole, font.Color);
}

void ShowColor(QWidget& widget, QPalette::ColorRole role, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(role, ToQColor(color));
    widget.setPalette(palette);
}

}  // namespace controls::qt
