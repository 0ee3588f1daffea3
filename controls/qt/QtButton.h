#pragma once
// A push button (TButton or TBitBtn) as a QPushButton: a click goes to the model's Click. A bit
// button with a glyph draws glyph and caption itself, where its margin and spacing put them.

#include <QIcon>
#include <QPushButton>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/Button.h"

namespace controls::qt {

class QtButton : public QPushButton {
    Q_OBJECT

public:
    QtButton(TButton& button, TApplication& application, QWidget* parent);

    // The bit button's glyph as drawn; none for a plain button or a kind without one.
    QIcon Glyph() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModel();

    TButton& button_;
    TApplication& application_;
    ViewLink link_;
    // Loaded when first drawn: finding the style's icon costs more than the rest of a window
    // that is not shown yet.
    mutable QIcon glyph_;
};

}  // namespace controls::qt
