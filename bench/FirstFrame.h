#pragma once
// What a start-up probe does once its window is shown: waits for the window's first frame,
// then tells the benchmark on its standard output, with the window's size.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace bench {

// Any widget of the window painted means the frame is being drawn; the call in which that
// happens returns when all of it is (a window whose client area covers it gets no paint itself).
inline void ReportFirstFrame(QWidget& window) {
    struct PaintWatch : QObject {
        explicit PaintWatch(QWidget& w) : window(w) {}
        bool eventFilter(QObject* object, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(object);
            painted = painted || (event->type() == QEvent::Paint && widget && widget->window() == &window);
            return false;
        }
        QWidget& window;
        bool painted = false;
    } watch(window);
    QCoreApplication::instance()->installEventFilter(&watch);
    while (!watch.painted) QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&watch);
    std::printf("frame %d %d\n", window.width(), window.height());
    std::fflush(stdout);
}

}  // namespace bench
