#pragma once
// A line edit that shows an edit's text and selection as the model holds them. Keys and typed
// text reach the model on their own road (QtInputRouter); what the line edit still does itself
// is handed over here: a press and the selection made with the mouse, the context menu's cut and
// paste (its undo and redo are off: the model keeps no history), and a text changed by a way Qt
// keeps to itself (the context menu's delete, a drop, assistive technology).

#include <QLineEdit>
#include <QMenu>
#include <optional>
#include <string>

#include "controls/Application.h"
#include "controls/Edit.h"

namespace controls::qt {

// Text from Qt for the model, as UTF-8: a surrogate without its partner, which no UTF-8 can
// hold, is left out rather than made into a character.
std::string ModelText(const QString& text);

// What a virtual keyboard offers for a field, as the model asks.
Qt::InputMethodHints HintsFor(TInputKind kind);

class QtTextField : public QObject {
    Q_OBJECT

public:
    QtTextField(QLineEdit& line, TCustomEdit& edit, TApplication& application);

    // The model's text, then its selection, with the line edit's signals blocked.
    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeMenu(QMenu& menu);
    void SelectionMoved();
    void TextEdited(const QString& text);

    QLineEdit& line_;
    TCustomEdit& edit_;
    TApplication& application_;
    bool leaving_ = false;  // the focus is leaving: Qt drops the selection
    // The model's text the line edit was last given, so that a moved caret does not give it
    // the whole text again; none when the line edit changed its text itself.
    std::optional<unsigned long long> shownVersion_;
};

}  // namespace controls::qt
