#include "QtButton.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace controls::qt {

QtButton::QtButton(TButton& button, TApplication& application, QWidget* parent)
    : QPushButton(parent), button_(button), application_(application), link_(button, [this] { ShowModel(); }) {
    connect(this, &QPushButton::clicked, this, [this] { application_.Dispatch([this] { button_.Click(); }); });
    ShowModel();
}

void QtButton::ShowModel() {
    ShowPlacement(*this, button_);
    ShowFont(*this, button_.Font(), QPalette::ButtonText);
    setText(QString::fromStdString(button_.Caption()));
    setDefault(button_.Default());
    const auto* bitButton = dynamic_cast<const TBitBtn*>(&button_);
    const bool ok = bitButton && bitButton->Kind() == TBitBtnKind::bkOK;
    setIcon(ok ? style()->standardIcon(QStyle::SP_DialogOkButton) : QIcon());
}

// The style draws the bevel and the focus frame; glyph and caption go where the model puts them,
// centred from top to bottom.
void QtButton::paintEvent(QPaintEvent* event) {
    const auto* bitButton = dynamic_cast<const TBitBtn*>(&button_);
    if (!bitButton || icon().isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QSize glyph = iconSize();
    const int captionWidth = fontMetrics().horizontalAdvance(text());
    const TBitBtnLayout layout = bitButton->Layout(width(), glyph.width(), captionWidth);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(layout.GlyphLeft, (height() - glyph.height()) / 2, icon().pixmap(glyph, devicePixelRatioF(), mode));
    painter.drawItemText(QRect(layout.CaptionLeft, 0, captionWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace controls::qt
