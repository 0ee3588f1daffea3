#pragma once
// The notebook's row of tabs. Left and Right step through the pages, wrapping around, which the
// notebook's model decides; QTabBar's own arrow keys stop at the ends.

#include <QKeyEvent>
#include <QTabBar>

namespace controls::qt {

class QtNotebookTabBar : public QTabBar {
    Q_OBJECT

public:
    using QTabBar::QTabBar;

signals:
    void stepRequested(int direction);

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            emit stepRequested(event->key() == Qt::Key_Right ? 1 : -1);
            event->accept();
            return;
        }
        QTabBar::keyPressEvent(event);
    }
};

}  // namespace controls::qt
