#pragma once
// A scroll bar as a QScrollBar, its parts where the model's layout puts them (the style draws
// and hit-tests them there). Every user action is taken before Qt moves the value and handed to
// the model: a press of the mouse or a finger, where it moves and its end, as the model's bar
// takes them (the repeat's timer kept here); Home/End, the wheel, the context menu and a screen
// reader setting the value as the steps they stand for. The bar then stands where the model put
// it. Its accessible interface is a slider's: it sets a value and scrolls nothing.

#include <QScrollBar>
#include <QTimer>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/ScrollBar.h"

namespace controls::qt {

class QtScrollBar : public QScrollBar {
    Q_OBJECT

public:
    QtScrollBar(TScrollBar& bar, TApplication& application, QWidget* parent);
    const TScrollBar& Model() const { return bar_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The part the model's press holds is drawn sunken, as Qt's own press draws it.
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModel();
    void ShowPosition();
    void ActionTriggered(int action);
    void ValueSet(int value);
    // The place along the bar, and a point on the screen as (along, across).
    double Along(const QPointF& point) const;
    QPointF Screen(const QPointF& global) const;
    // The next repeat, after wait, while the model says the press repeats.
    void RepeatAfter(int wait);

    TScrollBar& bar_;
    TApplication& application_;
    ViewLink link_;
    QTimer repeat_{this};  // a child of the bar, to be found among its parts
};

}  // namespace controls::qt
