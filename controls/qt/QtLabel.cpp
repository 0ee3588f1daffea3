#include "QtLabel.h"

namespace controls::qt {

namespace {

Qt::Alignment ToQtAlignment(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

QtLabel::QtLabel(TLabel& label, QWidget* parent) : QLabel(parent), label_(label), link_(*this, label, [this] { ShowModel(); }) {
    setTextFormat(Qt::PlainText);
    ShowModel();
}

void QtLabel::ShowModel() {
    ShowPlacement(*this, label_);
    ShowFont(*this, label_.Font(), QPalette::WindowText);
    ShowColor(*this, QPalette::Window, label_.Color());
    setAutoFillBackground(!label_.Transparent());
    setAlignment(ToQtAlignment(label_.Alignment()));
    setWordWrap(label_.WordWrap());
    setText(QString::fromStdString(label_.Caption()));
    // A label named for a screen reader (a figure by its caption) is read by that name, its
    // own text as the description; any other is read by its text.
    const QString description = label_.AccessibleName().empty() ? QString() : text();
    if (accessibleDescription() != description) setAccessibleDescription(description);
}

}  // namespace controls::qt
