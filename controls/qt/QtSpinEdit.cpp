#include "QtSpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <string>

#include "QtColor.h"
#include "QtSharedStyle.h"
#include "controls/Repeat.h"
#include "controls/Spoken.h"

namespace controls::qt {

namespace {

// The application's style, but for how a held spin button repeats: the model's times.
class RepeatStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold) return kRepeatDelayMs;
        if (hint == SH_SpinBox_ClickAutoRepeatRate) return kRepeatIntervalMs;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// One for every spin box, going with the application.
QStyle* SpinBoxStyle() { return SharedStyle<RepeatStyle>("spin-box-repeat"); }

}  // namespace

QtSpinEdit::QtSpinEdit(TSpinEdit& spin, TApplication& application, QWidget* parent)
    : QAbstractSpinBox(parent),
      spin_(spin),
      application_(application),
      field_(*lineEdit(), spin, application),
      link_(*this, spin, [this] { ShowModel(); }) {
    setStyle(SpinBoxStyle());
    ShowModel();
}

void QtSpinEdit::ShowModel() {
    ShowPlacement(*this, spin_);
    ShowFont(*this, spin_.Font(), QPalette::Text);
    ShowColor(*this, QPalette::Base, spin_.Color());
    const QString description = QString::fromStdString(SpokenRange(spin_).description);
    if (accessibleDescription() != description) setAccessibleDescription(description);
    field_.Show();
}

int QtSpinEdit::minimum() const { return SpokenRange(spin_).min; }

int QtSpinEdit::maximum() const { return SpokenRange(spin_).max; }

void QtSpinEdit::setValue(int v) {
    const std::string text = std::to_string(v);
    application_.Dispatch([&] { spin_.EditText(text, static_cast<int>(text.size())); });
}

void QtSpinEdit::stepBy(int steps) {
    if (steps == 0) return;
    application_.Dispatch([&] { spin_.Step(steps > 0 ? 1 : -1); });
}

// The model decides what a text means and clamps the steps. Never Acceptable, Qt takes no text
// for a value of its own and applies no repair to it.
QValidator::State QtSpinEdit::validate(QString&, int&) const { return QValidator::Intermediate; }

// The model takes the focus and steps, a notch at a time, whatever Qt would make of the turn.
void QtSpinEdit::wheelEvent(QWheelEvent* event) {
    application_.Dispatch([&] { spin_.Wheel(WheelTurn(*event)); });
    event->accept();
}

QAbstractSpinBox::StepEnabled QtSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

}  // namespace controls::qt
