#pragma once
// An edit box as a QLineEdit showing the model's text and selection (QtTextField). The
// programs' edits are read-only outputs, which the user can still select and copy.

#include <QLineEdit>

#include "QtControl.h"
#include "QtTextField.h"
#include "controls/Application.h"
#include "controls/Edit.h"

namespace controls::qt {

class QtEdit : public QLineEdit {
    Q_OBJECT

public:
    QtEdit(TEdit& edit, TApplication& application, QWidget* parent);

private:
    void ShowModel();

    TEdit& edit_;
    QtTextField field_;
    ViewLink link_;
};

}  // namespace controls::qt
