#include "QtCheckBox.h"

namespace controls::qt {

namespace {

Qt::CheckState ToQtState(TCheckBoxState state) {
    switch (state) {
    case TCheckBoxState::cbChecked: return Qt::Checked;
    case TCheckBoxState::cbGrayed: return Qt::PartiallyChecked;
    case TCheckBoxState::cbUnchecked: break;
    }
    return Qt::Unchecked;
}

}  // namespace

QtCheckBox::QtCheckBox(TCheckBox& box, TApplication& application, QWidget* parent)
    : QCheckBox(parent), box_(box), application_(application), link_(box, [this] { ShowModel(); }) {
    connect(this, &QCheckBox::clicked, this, [this] {
        application_.Dispatch([this] { box_.Click(); });
        ShowModel();  // Qt has toggled the box itself; the model has the last word
    });
    ShowModel();
}

void QtCheckBox::ShowModel() {
    ShowPlacement(*this, box_);
    ShowFont(*this, box_.Font(), QPalette::WindowText);
    setText(QString::fromStdString(box_.Caption()));
    const QSignalBlocker blocker(this);
    setTristate(box_.State() == TCheckBoxState::cbGrayed);
    setCheckState(ToQtState(box_.State()));
}

}  // namespace controls::qt
