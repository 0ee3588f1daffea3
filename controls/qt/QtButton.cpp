#include "QtButton.h"

#include <QStyle>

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

}  // namespace controls::qt
