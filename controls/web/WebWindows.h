#pragma once
// Builds the views of an application: one window per form, holding an element for each
// control, created in the model's order and nested as in the model. The page's order of
// elements is the order the focus moves in, as the model's order is.
//
// The views must be destroyed before the forms they show.

#include <memory>
#include <vector>

#include "WebControl.h"

namespace controls::web {

std::vector<std::unique_ptr<WebControl>> BuildWindows(TApplication& application);

}  // namespace controls::web
