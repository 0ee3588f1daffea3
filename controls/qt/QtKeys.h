#pragma once
// Qt's key events as the model's keys.

#include <QKeyEvent>

#include "controls/Keys.h"

namespace controls::qt {

// The key and its modifiers; a key the model has no name for is vkOther.
TKeyStroke ToKeyStroke(const QKeyEvent& event);
// The text a key types: printable characters, pressed without Ctrl or Alt; empty for the rest.
QString TypedText(const QKeyEvent& event);

}  // namespace controls::qt
