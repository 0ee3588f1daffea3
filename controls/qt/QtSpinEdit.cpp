#include "QtSpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "QtColor.h"

namespace controls::qt {

QtSpinEdit::QtSpinEdit(TSpinEdit& spin, TApplication& application, QWidget* parent)
    : QAbstractSpinBox(parent), spin_(spin), application_(application), link_(spin, [this] { ShowModel(); }) {
    connect(lineEdit(), &QLineEdit::textEdited, this, &QtSpinEdit::TextEdited);
    ShowModel();
}

void QtSpinEdit::ShowModel() {
    ShowPlacement(*this, spin_);
    ShowFont(*this, spin_.Font(), QPalette::Text);
    ShowColor(*this, QPalette::Base, spin_.Color());
    const QString text = QString::fromStdString(spin_.Text());
    QLineEdit& edit = *lineEdit();
    // The user's own edit is already shown, cursor and all; only a text the program wrote
    // (such as a repaired value) replaces it.
    if (edit.text() == text) return;
    const QSignalBlocker blocker(edit);
    edit.setText(text);
    edit.setCursorPosition(static_cast<int>(text.size()));
}

void QtSpinEdit::TextEdited(const QString& text) {
    application_.Dispatch([&] { spin_.SetText(text.toStdString()); });
}

void QtSpinEdit::stepBy(int steps) {
    if (steps == 0) return;
    application_.Dispatch([&] { spin_.Step(steps > 0 ? 1 : -1); });
}

// The model decides what a text means and clamps the steps. Never Acceptable, Qt takes no text
// for a value of its own and applies no repair to it.
QValidator::State QtSpinEdit::validate(QString&, int&) const { return QValidator::Intermediate; }

QAbstractSpinBox::StepEnabled QtSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

bool QtSpinEdit::Refuses(const QKeyEvent& event) const {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return true;
    // Ctrl with a key is a shortcut (select all, paste...), not typing, whatever text it carries.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QList<uint> separator = QLocale().decimalPoint().toUcs4();
    const char32_t decimalSeparator = separator.isEmpty() ? U'.' : char32_t{separator.front()};
    for (const uint c : event.text().toUcs4())
        if (!TSpinEdit::AcceptsChar(char32_t{c}, decimalSeparator)) return true;
    return false;
}

void QtSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (Refuses(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void QtSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // The focus leaves the control only when it moves within the program; turning to another
    // window, or opening a context menu, keeps it where it is.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    application_.Dispatch([this] { spin_.FocusLost(); });
}

}  // namespace controls::qt
