#include "QtEdit.h"

namespace controls::qt {

QtEdit::QtEdit(TEdit& edit, TApplication& application, QWidget* parent)
    : QLineEdit(parent), edit_(edit), application_(application), link_(edit, [this] { ShowModel(); }) {
    // Every change of the text that the model did not make is the user's. A read-only edit
    // takes none, whatever changed it (Qt lets a screen reader write even a read-only edit).
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!edit_.ReadOnly()) application_.Dispatch([&] { edit_.SetText(text.toStdString()); });
        ShowModel();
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
