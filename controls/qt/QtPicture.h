#pragma once
// Paints a model picture (a list of shapes) with QPainter, for images and window icons.

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "controls/Picture.h"

namespace controls::qt {

// Stretched, the picture's Width x Height fills the target; otherwise it keeps its own size at
// the target's top left corner.
void PaintPicture(QPainter& painter, const TPicture& picture, const QRect& target, bool stretch);
// The picture stretched over a transparent square image of size x size pixels.
QImage RenderPicture(const TPicture& picture, int size);
// An icon that paints the picture at the size it is shown, so that it stays sharp at any scale.
QIcon ToQIcon(const TPicture& picture);

}  // namespace controls::qt
