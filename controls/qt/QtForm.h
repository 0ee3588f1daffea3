#pragma once
// A form as a top-level window whose client area is the model's client area. The model decides
// when it shows, hides and closes; the user's resizing and close box go to the model.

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
    // Shows the model's state; the form's view.
    void ShowModel();

signals:
    // The model has the form hidden: a modal loop on it is over.
    void modelHidden();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize ClientSize() const;
    void ShowSize();
    void ShowVisibility();
    void PlaceOnScreen();
    void FocusActiveControl();
    bool PressDefaultButton();

    TForm& form_;
    ViewLink link_;
};

}  // namespace controls::qt
