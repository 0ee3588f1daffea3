#pragma once
// A form's main menu in the page: the bar's menus and their items as the page's menu bar shows
// them, the bar's state (TMainMenu), and the pointer's acts on it, which the form's view hands
// over by the places of a menu and its item ("1.0"). Captions are fixed.

#include <string>

#include "controls/Application.h"
#include "WebVerbs.h"
#include "controls/Menu.h"

namespace controls::web {

// The menus of the bar as a JSON array: [{"caption": "File", "items": [...]}, ...].
std::string MenuJson(const TMainMenu& menu);
// The bar's state: {"active": ..., "open": the menu open or -1, "focus": the place of the title
// or item with the focus, as the page's input names it ("1", "1.0"), "" for none}.
std::string MenuStateJson(const TMainMenu& menu);
// A pointer's act on the bar, the verb's place given as a: through Dispatch; a place that
// names nothing does nothing.
void MenuInput(TMainMenu& menu, TWebVerb verb, const std::string& a, TApplication& application);

}  // namespace controls::web
