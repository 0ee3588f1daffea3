#pragma once
// A form's main menu as a QMenuBar: an item with items of its own becomes a menu, any other an
// action whose choice goes to the item's Click. The menus hold no state; captions are fixed.
// F10 opens the first menu from the keyboard.

#include <QMenuBar>

#include "controls/Application.h"
#include "controls/Menu.h"

namespace controls::qt {

QMenuBar* BuildMenuBar(TMainMenu& menu, TApplication& application, QWidget* parent);

}  // namespace controls::qt
