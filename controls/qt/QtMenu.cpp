#include "QtMenu.h"

#include <QAction>
#include <QMenu>

namespace controls::qt {

namespace {

// Bar is a QMenuBar or a QMenu: both add menus, actions and separators alike.
template <class Bar>
void AddItems(Bar& bar, const TMenuItem& parent, TApplication& application) {
    for (const auto& item : parent.Items()) {
        const QString caption = QString::fromStdString(item->Caption());
        if (item->Caption() == "-") {
            bar.addSeparator();
        } else if (!item->Items().empty()) {
            AddItems(*bar.addMenu(caption), *item, application);
        } else {
            TMenuItem& chosen = *item;
            QObject::connect(bar.addAction(caption), &QAction::triggered, &bar,
                             [&application, &chosen] { application.Dispatch([&] { chosen.Click(); }); });
        }
    }
}

}  // namespace

QMenuBar* BuildMenuBar(TMainMenu& menu, TApplication& application, QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);  // the window's client area is measured below it
    AddItems(*bar, menu.Items(), application);
    return bar;
}

}  // namespace controls::qt
