/*
 * Copies a panel's place, font and colour into the widget and paints the rest by hand. ShowModel
 * runs at construction and as the link's callback. It asks for a repaint, and paintEvent then
 * reads the bevels and caption from the panel itself, but takes its colours from the palette that
 * ShowModel set.
 */
#include "QtPanel.h"

#include <QPainter>
#include <algorithm>

namespace controls::qt {

namespace {

// One bevel: BevelWidth nested rings, light along the top and left edges and dark along the
// bottom and right ones when raised, the other way round when lowered. Shrinks the rect.
void PaintBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width, const QPalette& palette) {
    if (cut == TBevelCut::bvNone) return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottomRight = cut == TBevelCut::bvRaised ? dark : light;
    // Each ring takes two pixels off both dimensions, so a bevel too wide for the panel stops
    // early: at height 3 and width 5, two rings are drawn.
    for (int ring = 0; ring < width && rect.width() > 0 && rect.height() > 0; ++ring) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        // Drawn second, so this colour takes the two corners both pairs of lines share.
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

}  // namespace

QtPanel::QtPanel(TPanel& panel, QWidget* parent) : QFrame(parent), panel_(panel), link_(*this, panel, [this] { ShowModel(); }) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    ShowModel();
}

void QtPanel::ShowModel() {
    ShowPlacement(*this, panel_);
    ShowFont(*this, panel_.Font(), QPalette::WindowText);
    ShowColor(*this, QPalette::Window, panel_.Color());
    // A changed bevel or caption alters no widget property, so Qt would not repaint for it.
    update();
}

void QtPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    PaintBevel(painter, rect, panel_.BevelOuter(), panel_.BevelWidth(), palette());
    // Starts from the rect the outer bevel has shrunk, and leaves the caption what remains.
    PaintBevel(painter, rect, panel_.BevelInner(), panel_.BevelWidth(), palette());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(panel_.Caption()));
}

}  // namespace controls::qt
