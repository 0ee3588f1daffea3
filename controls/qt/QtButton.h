#pragma once
// A push button (TButton or TBitBtn) as a QPushButton: a click goes to the model's Click.

#include <QPushButton>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/Button.h"

namespace controls::qt {

class QtButton : public QPushButton {
    Q_OBJECT

public:
    QtButton(TButton& button, TApplication& application, QWidget* parent);

private:
    void ShowModel();

    TButton& button_;
    TApplication& application_;
    ViewLink link_;
};

}  // namespace controls::qt
