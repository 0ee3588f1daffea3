#include "QtWindows.h"

#include <QDebug>
#include <QGuiApplication>

#include "QtButton.h"
#include "QtCheckBox.h"
#include "QtEdit.h"
#include "QtImage.h"
#include "QtLabel.h"
#include "QtPanel.h"
#include "QtRadioGroup.h"
#include "QtScrollBar.h"
#include "QtSpinEdit.h"
#include "QtSplitter.h"
#include "QtStringGrid.h"
#include "QtTabbedNotebook.h"

namespace controls::qt {

namespace {

// The widget for one control, most derived kinds first; nullptr for a kind with no widget.
QWidget* CreateWidget(TControl& control, TApplication& application, QWidget* parent) {
    if (auto* spin = dynamic_cast<TSpinEdit*>(&control)) return new QtSpinEdit(*spin, application, parent);
    if (auto* edit = dynamic_cast<TEdit*>(&control)) return new QtEdit(*edit, application, parent);
    if (auto* button = dynamic_cast<TButton*>(&control)) return new QtButton(*button, application, parent);
    if (auto* label = dynamic_cast<TLabel*>(&control)) return new QtLabel(*label, parent);
    if (auto* image = dynamic_cast<TImage*>(&control)) return new QtImage(*image, parent);
    if (auto* panel = dynamic_cast<TPanel*>(&control)) return new QtPanel(*panel, parent);
    if (auto* splitter = dynamic_cast<TSplitter*>(&control)) return new QtSplitter(*splitter, parent);
    if (auto* notebook = dynamic_cast<TTabbedNotebook*>(&control)) return new QtTabbedNotebook(*notebook, application, parent);
    if (auto* page = dynamic_cast<TTabPage*>(&control)) return new QtTabPage(*page, parent);
    if (auto* grid = dynamic_cast<TStringGrid*>(&control)) return new QtStringGrid(*grid, parent);
    if (auto* bar = dynamic_cast<TScrollBar*>(&control)) return new QtScrollBar(*bar, application, parent);
    if (auto* group = dynamic_cast<TRadioGroup*>(&control)) return new QtRadioGroup(*group, application, parent);
    if (auto* box = dynamic_cast<TCheckBox*>(&control)) return new QtCheckBox(*box, application, parent);
    qWarning("No widget for control %s", control.Name().c_str());
    return nullptr;
}

// Depth first, in the model's order, which is also the order the focus moves in.
void BuildChildren(const TWinControl& container, TApplication& application, QWidget* parent,
                   std::vector<QWidget*>& built) {
    for (const auto& child : container.Controls()) {
        QWidget* widget = CreateWidget(*child, application, parent);
        if (!widget) continue;
        built.push_back(widget);
        if (const auto* inner = dynamic_cast<const TWinControl*>(child.get())) BuildChildren(*inner, application, widget, built);
    }
}

// Where Tab stops for a control's widget. Qt files everything inside a widget whose focus goes to
// a child of it right behind that widget, which keeps a radio group's buttons together; a
// notebook's pages hold controls of their own, so the notebook is chained through its tabs.
QWidget* TabStop(QWidget* widget) {
    auto* notebook = qobject_cast<QtTabbedNotebook*>(widget);
    return notebook ? notebook->focusProxy() : widget;
}

void SetTabOrder(const std::vector<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        QWidget* stop = TabStop(widget);
        if (!(stop->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

}  // namespace

std::unique_ptr<QtForm> BuildWindow(TForm& form) {
    auto window = std::make_unique<QtForm>(form);
    std::vector<QWidget*> built;
    BuildChildren(form, form.Application(), &window->Client(), built);
    SetTabOrder(built);
    return window;
}

std::vector<std::unique_ptr<QtForm>> BuildWindows(TApplication& application) {
    // The application's title is the name the desktop and Qt's own dialogs give the program.
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(application.Title()));
    std::vector<std::unique_ptr<QtForm>> windows;
    for (const auto& form : application.Forms()) windows.push_back(BuildWindow(*form));
    return windows;
}

}  // namespace controls::qt
