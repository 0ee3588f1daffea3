#include "QtPicture.h"

#include <QPixmap>

#include <algorithm>

#include "QtColor.h"

namespace controls::qt {

namespace {

// Icons are drawn at one size and left to Qt to scale.
constexpr int kIconSize = 64;

QRectF Box(const TShape& shape) {
    return QRectF(QPointF(shape.X1, shape.Y1), QPointF(shape.X2, shape.Y2)).normalized();
}

void PaintShape(QPainter& painter, const TShape& shape) {
    const QColor color = ToQColor(shape.Color);
    const bool filled = shape.PenWidth <= 0;
    painter.setPen(filled ? QPen(Qt::NoPen) : QPen(color, shape.PenWidth));
    painter.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    switch (shape.Kind) {
    case TShape::Kind::Rectangle: painter.drawRect(Box(shape)); break;
    case TShape::Kind::Ellipse: painter.drawEllipse(Box(shape)); break;
    case TShape::Kind::Line:
        painter.setPen(QPen(color, std::max(shape.PenWidth, 1)));
        painter.drawLine(QPointF(shape.X1, shape.Y1), QPointF(shape.X2, shape.Y2));
        break;
    case TShape::Kind::Text: {
        const QRectF box = Box(shape);
        QFont font("Liberation Sans");
        font.setBold(true);
        font.setPixelSize(std::clamp(static_cast<int>(box.height() * 3 / 4), 1, 1024));  // three quarters of the box
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(shape.Text));
        break;
    }
    }
}

}  // namespace

void PaintPicture(QPainter& painter, const TPicture& picture, const QRect& target, bool stretch) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    if (stretch && picture.Width > 0 && picture.Height > 0)
        painter.scale(target.width() / double(picture.Width), target.height() / double(picture.Height));
    for (const TShape& shape : picture.Shapes) PaintShape(painter, shape);
    painter.restore();
}

QIcon ToQIcon(const TPicture& picture) {
    if (picture.Empty()) return {};
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintPicture(painter, picture, pixmap.rect(), true);
    return QIcon(pixmap);
}

}  // namespace controls::qt
