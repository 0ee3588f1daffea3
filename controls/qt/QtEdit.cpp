#include "QtEdit.h"

namespace controls::qt {

QtEdit::QtEdit(TEdit& edit, TApplication& application, QWidget* parent)
    : QLineEdit(parent), edit_(edit), application_(application), link_(edit, [this] { ShowModel(); }) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        application_.Dispatch([&] { edit_.SetText(text.toStdString()); });
    });
    ShowModel();
}

void QtEdit::ShowModel() {
    ShowPlacement(*this, edit_);
    ShowFont(*this, edit_.Font(), QPalette::Text);
    ShowColor(*this, QPalette::Base, edit_.Color());
    setReadOnly(edit_.ReadOnly());
    const QString text = QString::fromStdString(edit_.Text());
    if (text == this->text()) return;
    const QSignalBlocker blocker(this);
    setText(text);
    // Outputs are read from their start.
    if (isReadOnly()) setCursorPosition(0);
}

}  // namespace controls::qt
