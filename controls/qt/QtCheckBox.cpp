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
    : QCheckBox(parent), box_(box), application_(application), link_(*this, box, [this] { ShowModel(); }) {
    // Every change of the state that the model did not make is a click of the user: the mouse,
    // Space, a screen reader's press or toggle. Qt has changed the box itself; the model has the
    // last word.
    connect(this, &QCheckBox::stateChanged, this, [this] {
        application_.Dispatch([this] { box_.Click(); });
        ShowModel();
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
