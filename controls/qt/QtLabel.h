#pragma once
// A static text as a QLabel: caption, alignment, word wrap, font, and a background of its own
// unless it is transparent; for a screen reader, the name the model gives it, if any.

#include <QLabel>

#include "QtControl.h"
#include "controls/Label.h"

namespace controls::qt {

class QtLabel : public QLabel {
    Q_OBJECT

public:
    QtLabel(TLabel& label, QWidget* parent);

private:
    void ShowModel();

    TLabel& label_;
    ViewLink link_;
};

}  // namespace controls::qt
