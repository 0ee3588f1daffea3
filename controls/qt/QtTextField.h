#pragma once
// A line edit that shows an edit's text and selection as the model holds them. Keys and typed
// text reach the model on their own road (QtInputRouter); what the line edit still does itself
// is handed over here: a selection made with the mouse, and a text changed by a way Qt keeps to
// itself (its context menu, a drop, assistive technology).

#include <QLineEdit>

#include "controls/Application.h"
#include "controls/Edit.h"

namespace controls::qt {

class QtTextField : public QObject {
    Q_OBJECT

public:
    QtTextField(QLineEdit& line, TCustomEdit& edit, TApplication& application);

    // The model's text, then its selection, with the line edit's signals blocked.
    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectionMoved();
    void TextEdited(const QString& text);

    QLineEdit& line_;
    TCustomEdit& edit_;
    TApplication& application_;
    bool leaving_ = false;  // the focus is leaving: Qt drops the selection
};

}  // namespace controls::qt
