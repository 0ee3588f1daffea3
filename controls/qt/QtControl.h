#pragma once
// What every bound widget shares: the link to its control's one view, and the place,
// visibility, font and colours that every control shows alike.

#include <QPalette>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

#include "controls/Control.h"

namespace controls::qt {

// Attaches a widget's update to its control for the widget's life, and marks the widget as the
// control's, for what reaches a widget to find its way to the model (ControlOf). The widgets
// are destroyed before the model, so the control never calls a widget that is gone.
class ViewLink {
public:
    ViewLink(QWidget& widget, TControl& control, std::function<void()> view);
    ~ViewLink();
    ViewLink(const ViewLink&) = delete;
    ViewLink& operator=(const ViewLink&) = delete;

private:
    TControl& control_;
};

// The control whose widget this is or holds it (a spin box's line edit, a group's buttons), in
// the same window.
TControl* ControlOf(const QWidget* widget);

// A wheel event's turn as the model counts it (TWinControl::Wheel): eighths of a degree,
// positive away from the user, whichever way the system scrolls; a sideways turn where there
// is no other.
int WheelTurn(const QWheelEvent& event);

// Name, place in the parent, visibility, enabled state, hint, and the name a screen reader
// reads (a label the model gives no name is read by its own text).
void ShowPlacement(QWidget& widget, const TControl& control);
// The control's font, and its colour in the given text role.
void ShowFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole);
// A colour in one role of the widget's palette: Window for what fills its background
// (with autoFillBackground), Base for the inside of edits and grids.
void ShowColor(QWidget& widget, QPalette::ColorRole role, TColor color);

}  // namespace controls::qt
