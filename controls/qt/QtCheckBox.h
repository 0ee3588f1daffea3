#pragma once
// A check box as a QCheckBox: whatever changes its state (a click, Space, a screen reader) goes
// to the model's Click, and the box shows the model's state, whatever Qt made of it.

#include <QCheckBox>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/CheckBox.h"

namespace controls::qt {

class QtCheckBox : public QCheckBox {
    Q_OBJECT

public:
    QtCheckBox(TCheckBox& box, TApplication& application, QWidget* parent);

private:
    void ShowModel();

    TCheckBox& box_;
    TApplication& application_;
    ViewLink link_;
};

}  // namespace controls::qt
