#pragma once
// A scroll bar as a QScrollBar. Every user action (arrow, page, Home/End, a drag of the thumb)
// is taken before Qt moves the value and handed to the model; the bar then stands where the
// model put it.

#include <QScrollBar>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/ScrollBar.h"

namespace controls::qt {

class QtScrollBar : public QScrollBar {
    Q_OBJECT

public:
    QtScrollBar(TScrollBar& bar, TApplication& application, QWidget* parent);

private:
    void ShowModel();
    void ActionTriggered(int action);

    TScrollBar& bar_;
    TApplication& application_;
    ViewLink link_;
};

}  // namespace controls::qt
