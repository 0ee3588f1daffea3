/*
 * Draws shapes in the picture's own coordinates and leaves fitting them to the painter's
 * transform. Images and icons both go through PaintPicture, stretched over their whole area. An
 * icon holds its own TPicture and repaints from it for each size asked.
 */
#include "QtPicture.h"

#include <QIconEngine>
#include <QPixmap>

#include <algorithm>

#include "QtColor.h"

namespace controls::qt {

namespace {


// The corners may come in any order: (10, 8) and (2, 3) give a box at (2, 3), 8 wide and 5 high.
QRectF Box(const TShape& shape) {
    return QRectF(QPointF(shape.X1, shape.Y1), QPointF(shape.X2, shape.Y2)).normalized();
}

void PaintShape(QPainter& painter, const TShape& shape) {
    const QColor color = ToQColor(shape.Color);
    // A pen width of zero or less means filled without an outline; a positive one means an outline
    // only.
    const bool filled = shape.PenWidth <= 0;
    painter.setPen(filled ? QPen(Qt::NoPen) : QPen(color, shape.PenWidth));
    painter.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    switch (shape.Kind) {
    case TShape::Kind::Rectangle: painter.drawRect(Box(shape)); break;
    case TShape::Kind::Ellipse: painter.drawEllipse(Box(shape)); break;
    case TShape::Kind::Line:
        // A line has no inside to fill, so it needs a pen even at width 0, where the one set above
        // draws nothing.
        painter.setPen(QPen(color, std::max(shape.PenWidth, 1)));
        painter.drawLine(QPointF(shape.X1, shape.Y1), QPointF(shape.X2, shape.Y2));
        break;
    case TShape::Kind::Text: {
        const QRectF box = Box(shape);
        QFont font("Liberation Sans");
        font.setBold(true);
        // Height 20 gives 15; height 1 truncates to 0 and is raised to 1, since Qt takes only
        // sizes above zero.
        font.setPixelSize(std::clamp(static_cast<int>(box.height() * 3 / 4), 1, 1024));  // three quarters of the box
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(shape.Text));
        break;
    }
    }
}

// Paints the picture afresh at whatever size is asked, device pixels included, so an icon is
// as sharp in a title bar at twice the scale as in a task switcher.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(TPicture picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        PaintPicture(*painter, picture_, rect, true);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }
    // What a window system that takes the icon as a set of pixmaps asks for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }

private:
    TPicture picture_;
};

}  // namespace

void PaintPicture(QPainter& painter, const TPicture& picture, const QRect& target, bool stretch) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the translation, because target is in the caller's coordinates.
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    // A picture without a size would divide by zero, so it is drawn unscaled. The axes scale
    // separately: 32 x 32 on a 64 x 16 target is doubled across and halved down.
    if (stretch && picture.Width > 0 && picture.Height > 0)
        painter.scale(target.width() / double(picture.Width), target.height() / double(picture.Height));
    for (const TShape& shape : picture.Shapes) PaintShape(painter, shape);
    painter.restore();
}

QImage RenderPicture(const TPicture& picture, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPicture(painter, picture, image.rect(), true);
    return image;
}

QIcon ToQIcon(const TPicture& picture) {
    if (picture.Empty()) return {};
    // The icon takes ownership of the engine.
    return QIcon(new PictureIconEngine(picture));
}

}  // namespace controls::qt
