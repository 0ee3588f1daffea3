#pragma once
// A spin edit as a QAbstractSpinBox whose line edit shows the model's text and selection
// (QtTextField). Keys and typed text go to the model (QtInputRouter), steps by the buttons and
// the wheel too, and Qt's own value handling is left out.

#include <QAbstractSpinBox>

#include "QtControl.h"
#include "QtTextField.h"
#include "controls/Application.h"
#include "controls/SpinEdit.h"

namespace controls::qt {

class QtSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What Qt's accessibility reads as the spin box's current, lowest and highest value. A
    // value that assistive technology sets is written as the text, as if pasted. The range is
    // the one the model has a screen reader told of (SpokenRange), which an empty one is not.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)

public:
    QtSpinEdit(TSpinEdit& spin, TApplication& application, QWidget* parent);

    int value() const { return spin_.Value(); }
    void setValue(int v);
    int minimum() const;
    int maximum() const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ShowModel();

    TSpinEdit& spin_;
    TApplication& application_;
    QtTextField field_;
    ViewLink link_;
};

}  // namespace controls::qt
