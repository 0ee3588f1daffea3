#pragma once
// A panel as a QFrame that paints the bevels of its model (outer, then inner, each raised or
// lowered, BevelWidth pixels wide) around its background colour and centred caption.

#include <QFrame>

#include "QtControl.h"
#include "controls/Panel.h"

namespace controls::qt {

class QtPanel : public QFrame {
    Q_OBJECT

public:
    QtPanel(TPanel& panel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModel();

    TPanel& panel_;
    ViewLink link_;
};

}  // namespace controls::qt
