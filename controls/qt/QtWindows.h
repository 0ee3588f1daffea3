#pragma once
// Builds the windows of an application: one window per form, holding a widget for each control,
// created in the model's order, parented as in the model and tabbed through in that order.
//
// The windows must be destroyed before the forms they show: build them after the forms are
// created, in a variable declared after the application.

#include <memory>
#include <vector>

#include "QtForm.h"
#include "controls/Application.h"

namespace controls::qt {

std::unique_ptr<QtForm> BuildWindow(TForm& form);
// Also gives Qt the application's title as its display name.
std::vector<std::unique_ptr<QtForm>> BuildWindows(TApplication& application);

}  // namespace controls::qt
