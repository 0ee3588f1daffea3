#pragma once
// A spin edit as a QAbstractSpinBox whose text is the model's: typed keys and committed
// input-method text are filtered by the model's rule, every edit of the text and every step
// goes to the model, and the widget shows whatever text the model then holds. Qt's own value
// handling is left out.

#include <QAbstractSpinBox>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/SpinEdit.h"

namespace controls::qt {

class QtSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What Qt's accessibility reads as the spin box's current, lowest and highest value. A
    // value that assistive technology sets is written as the text, as if pasted.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)

public:
    QtSpinEdit(TSpinEdit& spin, TApplication& application, QWidget* parent);

    int value() const { return spin_.Value(); }
    void setValue(int v);
    int minimum() const { return spin_.MinValue(); }
    int maximum() const { return spin_.MaxValue(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowModel();
    void TextEdited(const QString& text);
    bool Refuses(const QKeyEvent& event) const;

    TSpinEdit& spin_;
    TApplication& application_;
    ViewLink link_;
};

}  // namespace controls::qt
