#pragma once
// Model colours as Qt colours: plain ones are 0x00BBGGRR, system ones come from the desktop's
// palette.

#include <QColor>

#include "controls/Color.h"

namespace controls::qt {

QColor ToQColor(TColor color);

}  // namespace controls::qt
