#pragma once
// A push button (TButton or TBitBtn) as a QPushButton: a click goes to the model's Click. A bit
// button with a glyph draws glyph and caption where its margin and spacing put them.

#include <QPushButton>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/Button.h"

namespace controls::qt {

class QtButton : public QPushButton {
    Q_OBJECT

public:
    QtButton(TButton& button, TApplication& application, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModel();

    TButton& button_;
    TApplication& application_;
    ViewLink link_;
};

}  // namespace controls::qt
