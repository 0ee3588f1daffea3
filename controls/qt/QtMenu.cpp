#include "QtMenu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QTimer>
#include <QWindow>

#include "QtSharedStyle.h"

namespace controls::qt {

namespace {

// The application's style, but Space chooses a menu's item as Enter does, by the model's rule,
// where a style such as Fusion would leave it.
class MenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_SpaceActivatesItem) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// One for every menu, going with the application.
QStyle* MenusStyle() { return SharedStyle<MenuStyle>("menu-space"); }

// Bar is a QMenuBar or a QMenu: both add menus, actions and separators alike.
template <class Bar>
void AddItems(Bar& bar, const TMenuItem& parent, TMainMenu& menu, TApplication& application) {
    for (const auto& item : parent.Items()) {
        const QString caption = QString::fromStdString(item->Caption());
        if (item->Caption() == "-") {
            bar.addSeparator();
        } else if (!item->Items().empty()) {
            QMenu* popup = bar.addMenu(caption);
            popup->setStyle(MenusStyle());
            AddItems(*popup, *item, menu, application);
        } else {
            TMenuItem& chosen = *item;
            // The bar is left before the item's click, as the model's own choice does.
            QObject::connect(bar.addAction(caption), &QAction::triggered, &bar, [&application, &menu, &chosen] {
                application.Dispatch([&] {
                    menu.Leave();
                    chosen.Click();
                });
            });
        }
    }
}

// Qt's own menus keep the keyboard once the model has given the bar the keyboard; the model
// hears when they let it go: no menu of the bar open and the bar itself without the focus.
class BarWatch : public QObject {
public:
    BarWatch(QMenuBar& bar, TMainMenu& menu, TApplication& application)
        : QObject(&bar), bar_(bar), menu_(menu), application_(application) {
        // A press outside an open menu closes it and goes nowhere else, as the model says.
        for (QMenu* popup : bar.findChildren<QMenu*>()) popup->setAttribute(Qt::WA_NoMouseReplay);
        // The application's filter sees the presses of every window, and the bar's and its
        // menus' focus and hiding.
        qApp->installEventFilter(this);
    }

    // Once the events in hand are done, whether the bar was let go.
    void Later() {
        QTimer::singleShot(0, this, [this] { Check(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) return PressedAt(watched, static_cast<QMouseEvent&>(*event));
        if ((event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) && Own(watched)) Later();
        return false;
    }

private:
    // Every press in the application, as the window system hands it to a window, before any
    // widget sees it or takes the focus from it: while the bar has the keyboard, one outside
    // the bar and its open menu is the model's (TMainMenu::PressOutside). An open menu takes
    // the press itself and closes, replaying it nowhere; with none open (the bar focused), the
    // press goes no further when the model says so.
    bool PressedAt(QObject* watched, const QMouseEvent& event) {
        if (!qobject_cast<QWindow*>(watched) || !menu_.Active()) return false;
        const QPoint at = event.globalPosition().toPoint();
        if (bar_.isVisible() && bar_.rect().contains(bar_.mapFromGlobal(at))) return false;
        bool popupOpen = false;
        for (const QMenu* popup : bar_.findChildren<QMenu*>()) {
            if (!popup->isVisible()) continue;
            popupOpen = true;
            if (popup->rect().contains(popup->mapFromGlobal(at))) return false;
        }
        bool taken = false;
        application_.Dispatch([&] { taken = menu_.PressOutside(); });
        return taken && !popupOpen;
    }

    // The bar or one of its menus, of all that the application's filter sees.
    bool Own(const QObject* watched) const {
        for (const QObject* o = watched; o; o = o->parent())
            if (o == &bar_) return true;
        return false;
    }

    void Check() {
        if (!menu_.Active() || bar_.hasFocus()) return;
        for (const QMenu* popup : bar_.findChildren<QMenu*>())
            if (popup->isVisible()) return;
        application_.Dispatch([this] { menu_.Leave(); });
    }

    QMenuBar& bar_;
    TMainMenu& menu_;
    TApplication& application_;
};

}  // namespace

QMenuBar* BuildMenuBar(TMainMenu& menu, TApplication& application, QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);  // the window's client area is measured below it
    AddItems(*bar, menu.Items(), menu, application);
    auto* watch = new BarWatch(*bar, menu, application);
    // F10 is the model's (TApplication::KeyStroke): when it gives the bar the keyboard, the first
    // menu opens, as on Linux desktops, and Qt's arrows, Enter and Escape go on from there.
    QPointer<QMenuBar> shown(bar);
    menu.SetView([shown, watch, &menu] {
        if (!shown || !menu.Active() || shown->activeAction() || shown->actions().isEmpty()) return;
        shown->setActiveAction(shown->actions().front());
        // A menu that could not open leaves the keyboard where it was.
        watch->Later();
    });
    return bar;
}

}  // namespace controls::qt
