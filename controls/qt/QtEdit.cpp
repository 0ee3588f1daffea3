/*
 * Copies the model's state into a line edit, once when it is built and again whenever the control
 * calls the view that link_ set.
 */
#include "QtEdit.h"

namespace controls::qt {

QtEdit::QtEdit(TEdit& edit, TApplication& application, QWidget* parent)
    : QLineEdit(parent), edit_(edit), field_(*this, edit, application), link_(*this, edit, [this] { ShowModel(); }) {
    ShowModel();
}

void QtEdit::ShowModel() {
    ShowPlacement(*this, edit_);
    ShowFont(*this, edit_.Font(), QPalette::Text);
    ShowColor(*this, QPalette::Base, edit_.Color());
    setReadOnly(edit_.ReadOnly());
    field_.Show();
}

}  // namespace controls::qt
