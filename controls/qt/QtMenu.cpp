#include "QtMenu.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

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
    // The captions have no accelerators, so F10 opens the first menu, as on Linux desktops; the
    // arrow keys and Enter go on from there. The shortcut goes with the bar it opens.
    auto* open = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    QObject::connect(open, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().front());
    });
    return bar;
}

}  // namespace controls::qt
