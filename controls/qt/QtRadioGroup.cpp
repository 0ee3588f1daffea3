#include "QtRadioGroup.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace controls::qt {

QtRadioGroup::QtRadioGroup(TRadioGroup& group, TApplication& application, QWidget* parent)
    : QGroupBox(parent), group_(group), application_(application), link_(*this, group, [this] { ShowModel(); }) {
    // Every button that Qt checks, by a click, an arrow key or a screen reader's press or
    // toggle, is a click on its item; the model then says which is checked.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) ItemClicked(index);
    });
    setFocusPolicy(Qt::StrongFocus);  // its buttons take the focus, as its focus proxy
    ShowModel();
}

void QtRadioGroup::ShowModel() {
    ShowPlacement(*this, group_);
    ShowFont(*this, group_.Font(), QPalette::WindowText);
    setTitle(QString::fromStdString(group_.Caption()));
    ShowItems();
    PlaceItems();
}

void QtRadioGroup::ShowItems() {
    const QSignalBlocker blocker(buttons_);
    while (buttons_.buttons().size() > group_.Count()) delete buttons_.buttons().back();
    for (int i = 0; i < group_.Count(); ++i) {
        QAbstractButton* button = buttons_.button(i);
        if (!button) {
            button = new QRadioButton(this);
            buttons_.addButton(button, i);
            button->show();
        }
        button->setText(QString::fromStdString(group_.Items()[static_cast<std::size_t>(i)]));
        button->setFont(font());
    }
    // The group's one stop is the item that has the focus within it, which the model keeps.
    QAbstractButton* focused = buttons_.button(group_.FocusedItem());
    const bool hadFocus = focusProxy() && focusProxy()->hasFocus();
    setFocusProxy(focused);
    if (hadFocus && focused) focused->setFocus(Qt::OtherFocusReason);
    // No item selected leaves every button clear, which an exclusive group does not allow.
    buttons_.setExclusive(false);
    for (QAbstractButton* button : buttons_.buttons()) button->setChecked(buttons_.id(button) == group_.ItemIndex());
    buttons_.setExclusive(true);
}

// The items go where the model places them. A group built inside a window that is already
// shown is resized before it has made its buttons: those are placed when they are made.
void QtRadioGroup::PlaceItems() {
    for (int i = 0; i < group_.Count(); ++i)
        if (QAbstractButton* button = buttons_.button(i)) {
            const TRect r = group_.ItemBounds(i);
            button->setGeometry(r.Left, r.Top, r.Width, r.Height);
        }
}

void QtRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceItems();
}

void QtRadioGroup::ItemClicked(int index) {
    application_.Dispatch([&] { group_.ClickItem(index); });
    ShowItems();  // a refused click leaves the old item, whatever Qt checked
}

}  // namespace controls::qt
