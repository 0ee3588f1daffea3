#pragma once
// A form's main menu as a QMenuBar: an item with items of its own becomes a menu, any other an
// action whose choice goes to the item's Click; captions are fixed.
// F10 reaches the model, whose bar then takes the keyboard: the first menu opens, and Qt keeps
// the navigation from there, telling the model when the bar is left.

#include <QMenuBar>
#include <QPointer>

#include "controls/Application.h"
#include "controls/Menu.h"

namespace controls::qt {

QMenuBar* BuildMenuBar(TMainMenu& menu, TApplication& application, QWidget* parent);

}  // namespace controls::qt
