#pragma once
// A form's main menu in the page: the bar's menus and their items as the page's menu bar shows
// them, and the user's choice of an item, which the form's view hands over by the item's place
// (the index of each level, joined by "."). The menus hold no state; captions are fixed.

#include <string>

#include "controls/Application.h"
#include "controls/Menu.h"

namespace controls::web {

// The menus of the bar as a JSON array: [{"caption": "File", "items": [...]}, ...].
std::string MenuJson(const TMainMenu& menu);
// Runs the click of the item at path ("1.0": the first item of the second menu) through
// Dispatch; a path that names no item, or a menu rather than an item, does nothing.
void ChooseMenuItem(TMainMenu& menu, const std::string& path, TApplication& application);

}  // namespace controls::web
