#pragma once
// An edit box as a QLineEdit showing the model's text. The programs' edits are read-only
// outputs, which the user can still select and copy; whatever else changes their text is
// undone at once.

#include <QLineEdit>

#include "QtControl.h"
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
    TApplication& application_;
    ViewLink link_;
};

}  // namespace controls::qt
