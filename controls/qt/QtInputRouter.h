#pragma once
// The road from Qt's keyboard and focus into the model, for every widget of the program at
// once: a key goes to the control whose widget has the focus (TWinControl::KeyDown), typed
// text and committed input-method text to an edit (KeyPress), and the focus coming to a
// control to its form (FocusControl). What a key does is the model's to decide
// (TWinControl::KeyStroke), Tab, Enter and Escape included; a key it leaves (krIgnored) goes no
// further, to no widget of Qt's.

#include <QObject>

namespace controls::qt {

class QtInputRouter : public QObject {
    Q_OBJECT

public:
    // Filters the application's events from now on; once, however often it is called.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace controls::qt
