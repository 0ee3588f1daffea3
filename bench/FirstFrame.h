#pragma once
// What a start-up probe does once its window is shown: waits for the window's first frame,
// then tells the benchmark on its standard output, in one line, the window's size and the fonts
// its shown widgets draw with:
//
//   frame WIDTH HEIGHT [FAMILY/PIXELS/WEIGHT[/italic]]...
//
// each font once, by the family the font system found for it, so that a bare window can show
// the same fonts.

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace bench {

inline QString FontWord(const QFont& font) {
    const QFontInfo found(font);
    QString word = found.family() + "/" + QString::number(found.pixelSize()) + "/" + QString::number(found.weight());
    if (found.italic()) word += "/italic";
    return word.replace(' ', '_');
}

// The word back as a font; spaces in the family are underscores in the word.
inline QFont FontFromWord(const QString& word) {
    const QStringList parts = word.split('/');
    QFont font(QString(parts.value(0)).replace('_', ' '));
    font.setPixelSize(std::max(parts.value(1).toInt(), 1));
    font.setWeight(static_cast<QFont::Weight>(parts.value(2).toInt()));
    font.setItalic(parts.value(3) == "italic");
    return font;
}

inline QStringList ShownFonts(const QWidget& window) {
    QStringList fonts;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && !fonts.contains(FontWord(widget->font()))) fonts.push_back(FontWord(widget->font()));
    return fonts;
}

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
    const QString fonts = ShownFonts(window).join(' ');
    std::printf("frame %d %d %s\n", window.width(), window.height(), fonts.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace bench
