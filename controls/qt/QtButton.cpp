/*
 * Shows a model button as a Qt widget and sends its clicks back. ShowModel copies placement, font,
 * caption and default state from the model, once at construction and again as the callback given
 * to link_. Clicks run the model's Click inside the application's Dispatch. Painting is left to Qt
 * unless Glyph returns an icon.
 */
#include "QtButton.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "QtPicture.h"

namespace controls::qt {

QtButton::QtButton(TButton& button, TApplication& application, QWidget* parent)
    : QPushButton(parent), button_(button), application_(application), link_(*this, button, [this] { ShowModel(); }) {
    connect(this, &QPushButton::clicked, this, [this] { application_.Dispatch([this] { button_.Click(); }); });
    ShowModel();
}

void QtButton::ShowModel() {
    ShowPlacement(*this, button_);
    ShowFont(*this, button_.Font(), QPalette::ButtonText);
    setText(QString::fromStdString(button_.Caption()));
    setDefault(button_.Default());
    update();
}

QIcon QtButton::Glyph() const {
    // The cast gives null for a plain button; the empty icon then sends paintEvent down the
    // ordinary Qt route.
    const auto* bitButton = dynamic_cast<const TBitBtn*>(&button_);
    if (!bitButton || bitButton->Kind() == TBitBtnKind::bkCustom) return {};
    // Made when first drawn: the window's first frame does not wait for it.
    if (glyph_.isNull()) glyph_ = ToQIcon(bitButton->Glyph());
    return glyph_;
}

// The style draws the bevel and the focus frame; glyph and caption go where the model puts them,
// centred from top to bottom.
void QtButton::paintEvent(QPaintEvent* event) {
    const QIcon glyph = Glyph();
    if (glyph.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are cleared from the option so that the style does not draw them a second time
    // in places of its own.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QSize glyphSize = iconSize();
    const int captionWidth = fontMetrics().horizontalAdvance(text());
    // The cast holds because Glyph returns an icon only for a TBitBtn.
    const TBitBtnLayout layout =
        static_cast<const TBitBtn&>(button_).Layout(width(), glyphSize.width(), captionWidth);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // A glyph 16 high in a button 25 high starts at (25 - 16) / 2 = 4. The pixel ratio is passed
    // so that the pixmap suits the screen's scaling.
    painter.drawPixmap(layout.GlyphLeft, (height() - glyphSize.height()) / 2,
                       glyph.pixmap(glyphSize, devicePixelRatioF(), mode));
    painter.drawItemText(QRect(layout.CaptionLeft, 0, captionWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace controls::qt
