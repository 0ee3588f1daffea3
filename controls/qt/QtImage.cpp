/*
 * Asks for a repaint at each change of the model and reads the picture only when the paint event
 * comes, scaled to the widget's present size if stretched.
 */
#include "QtImage.h"

#include <QPainter>

#include "QtPicture.h"

namespace controls::qt {

QtImage::QtImage(TImage& image, QWidget* parent) : QWidget(parent), image_(image), link_(*this, image, [this] { ShowModel(); }) {
    ShowModel();
}

void QtImage::ShowModel() {
    ShowPlacement(*this, image_);
    update();
}

void QtImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter, image_.Picture(), rect(), image_.Stretch());
}

}  // namespace controls::qt
