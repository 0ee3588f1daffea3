#pragma once
// A form as a top-level window: its menu bar, if any, and below it the client area, which is the
// model's client area and holds the controls' widgets. The model decides when the window shows,
// hides and closes; the user's moving, resizing and close box go to the model, so a window
// shown again comes back where and as large as it was left.

#include <QMenuBar>
#include <QWidget>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/Form.h"

namespace controls::qt {

class QtForm : public QWidget {
    Q_OBJECT

public:
    explicit QtForm(TForm& form);

    const TForm& Model() const { return form_; }
    // Where the controls' widgets go.
    QWidget& Client() const { return *client_; }
    // Shows the model's state; the form's view.
    void ShowModel();
    // The pointer was pressed in the window: a move from the keyboard ends there.
    void Pressed();

signals:
    // The model has the form hidden: a modal loop on it is over.
    void modelHidden();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window system turned to this window or from it: the model hears which window of the
    // program has the keyboard now, if any.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Tab and Shift+Tab, and Qt moving the focus off a widget it hides: the form's model says
    // where the focus goes, and the window then shows it there.
    bool focusNextPrevChild(bool next) override;

private:
    QSize ClientSize() const;
    int MenuBarHeight() const;
    void ShowMenu();
    void ShowSize();
    void PlaceClient();
    void ShowVisibility();
    void PlaceOnScreen();
    void ShowPlace();
    void FocusActiveControl();
    void ShowActive();

    TForm& form_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    const TMainMenu* shownMenu_ = nullptr;  // the menu menuBar_ was built from
    QPoint shownPlace_;                     // the place last shown, or heard from the window system
    ViewLink link_;
};

}  // namespace controls::qt
