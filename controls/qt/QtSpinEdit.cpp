#include "QtSpinEdit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <string>

#include "QtColor.h"

namespace controls::qt {

QtSpinEdit::QtSpinEdit(TSpinEdit& spin, TApplication& application, QWidget* parent)
    : QAbstractSpinBox(parent), spin_(spin), application_(application), link_(spin, [this] { ShowModel(); }) {
    // Every change of the text that the model did not make is the user's: typing, paste, cut,
    // undo, a drop, committed input-method text, a screen reader's edit.
    connect(lineEdit(), &QLineEdit::textChanged, this, &QtSpinEdit::TextEdited);
    lineEdit()->installEventFilter(this);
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

void QtSpinEdit::setValue(int v) {
    application_.Dispatch([&] { spin_.SetText(std::to_string(v)); });
}

void QtSpinEdit::stepBy(int steps) {
    if (steps == 0) return;
    application_.Dispatch([&] { spin_.Step(steps > 0 ? 1 : -1); });
}

// The model decides what a text means and clamps the steps. Never Acceptable, Qt takes no text
// for a value of its own and applies no repair to it.
QValidator::State QtSpinEdit::validate(QString&, int&) const { return QValidator::Intermediate; }

QAbstractSpinBox::StepEnabled QtSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

namespace {

char32_t DecimalSeparator() {
    const QList<uint> separator = QLocale().decimalPoint().toUcs4();
    return separator.isEmpty() ? U'.' : char32_t{separator.front()};
}

bool Accepts(uint c) { return TSpinEdit::AcceptsChar(char32_t{c}, DecimalSeparator()); }

}  // namespace

bool QtSpinEdit::Refuses(const QKeyEvent& event) const {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return true;
    // Ctrl with a key is a shortcut (select all, paste, redo...), not typing, whatever text it
    // carries.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QList<uint> text = event.text().toUcs4();
    return !std::all_of(text.begin(), text.end(), Accepts);
}

void QtSpinEdit::keyPressEvent(QKeyEvent* event) {
    // The design steps a spin edit by its buttons and arrow keys only; the page keys, which Qt
    // takes for ten steps, move nothing, as in an edit box.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    if (Refuses(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// Text that an input method commits is typed: each character passes the rule of typed keys,
// and those it refuses are dropped with a beep. What the input method is still composing is
// not yet text and shows as it is. Qt hands the event to the line edit from event() itself.
bool QtSpinEdit::event(QEvent* event) {
    if (event->type() != QEvent::InputMethod) return QAbstractSpinBox::event(event);
    auto& input = static_cast<QInputMethodEvent&>(*event);
    QString accepted;
    for (const uint c : input.commitString().toUcs4()) {
        const char32_t character = c;
        if (Accepts(c)) accepted.append(QString::fromUcs4(&character, 1));
    }
    if (accepted == input.commitString()) return QAbstractSpinBox::event(event);
    QApplication::beep();
    QInputMethodEvent filtered(input.preeditString(), input.attributes());
    filtered.setCommitString(accepted, input.replacementStart(), input.replacementLength());
    QAbstractSpinBox::event(&filtered);
    event->accept();
    return true;
}

// Input-method text sent to the line edit itself takes the same way as that sent to the spin
// box, which hands it on to the line edit directly, past this filter.
bool QtSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lineEdit() || event->type() != QEvent::InputMethod)
        return QAbstractSpinBox::eventFilter(watched, event);
    QtSpinEdit::event(event);
    return true;
}

void QtSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // The focus leaves the control only when it moves within the program; turning to another
    // window, or opening a context menu, keeps it where it is.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    application_.Dispatch([this] { spin_.FocusLost(); });
}

}  // namespace controls::qt
