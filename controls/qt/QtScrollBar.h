#pragma once
// A scroll bar as a QScrollBar. Every user action (arrow, page, Home/End, the wheel, a drag of
// the thumb, the context menu, a screen reader setting the value) is taken before Qt moves the
// value and handed to the model; the bar then stands where the model put it. Its accessible
// interface is a slider's: it sets a value and scrolls nothing.

#include <QScrollBar>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/ScrollBar.h"

namespace controls::qt {

class QtScrollBar : public QScrollBar {
    Q_OBJECT

public:
    QtScrollBar(TScrollBar& bar, TApplication& application, QWidget* parent);

protected:
    // An arrow or the trough held down repeats on the model's times, not Qt's.
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ShowModel();
    void ShowPosition();
    void ActionTriggered(int action);
    void ValueSet(int value);

    TScrollBar& bar_;
    TApplication& application_;
    ViewLink link_;
};

}  // namespace controls::qt
