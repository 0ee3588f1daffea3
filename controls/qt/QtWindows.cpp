#include "QtWindows.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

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
#include "controls/ControlKinds.h"

namespace controls::qt {

namespace {

// The widget of each kind in TControlKinds (controls/ControlKinds.h). A kind of the table with
// no overload of its own here takes the deleted template, which does not compile, rather than
// the overload of a kind it derives from.
template <class Kind>
QWidget* NewWidget(Kind&, TApplication&, QWidget*) = delete;
QWidget* NewWidget(TSpinEdit& spin, TApplication& app, QWidget* parent) { return new QtSpinEdit(spin, app, parent); }
QWidget* NewWidget(TEdit& edit, TApplication& app, QWidget* parent) { return new QtEdit(edit, app, parent); }
QWidget* NewWidget(TButton& button, TApplication& app, QWidget* parent) { return new QtButton(button, app, parent); }
QWidget* NewWidget(TLabel& label, TApplication&, QWidget* parent) { return new QtLabel(label, parent); }
QWidget* NewWidget(TImage& image, TApplication&, QWidget* parent) { return new QtImage(image, parent); }
QWidget* NewWidget(TPanel& panel, TApplication&, QWidget* parent) { return new QtPanel(panel, parent); }
QWidget* NewWidget(TSplitter& splitter, TApplication&, QWidget* parent) { return new QtSplitter(splitter, parent); }
QWidget* NewWidget(TTabbedNotebook& notebook, TApplication& app, QWidget* parent) {
    return new QtTabbedNotebook(notebook, app, parent);
}
QWidget* NewWidget(TTabPage& page, TApplication&, QWidget* parent) { return new QtTabPage(page, parent); }
QWidget* NewWidget(TStringGrid& grid, TApplication& app, QWidget* parent) { return new QtStringGrid(grid, app, parent); }
QWidget* NewWidget(TScrollBar& bar, TApplication& app, QWidget* parent) { return new QtScrollBar(bar, app, parent); }
QWidget* NewWidget(TRadioGroup& group, TApplication& app, QWidget* parent) {
    return new QtRadioGroup(group, app, parent);
}
QWidget* NewWidget(TCheckBox& box, TApplication& app, QWidget* parent) { return new QtCheckBox(box, app, parent); }

// nullptr for a control of no kind in the table.
QWidget* CreateWidget(TControl& control, TApplication& application, QWidget* parent) {
    QWidget* widget = MakeForKind<QWidget*>(control, [&](auto& kind) { return NewWidget(kind, application, parent); });
    if (!widget) qWarning("No widget for control %s", control.Name().c_str());
    return widget;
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
    MakeForChildren(form, &window->Client(), [&](TControl& control, QWidget* parent) -> std::optional<QWidget*> {
        QWidget* widget = CreateWidget(control, form.Application(), parent);
        if (!widget) return std::nullopt;
        built.push_back(widget);
        return widget;
    });
    SetTabOrder(built);
    return window;
}

namespace {

// The desktop the model keeps the windows in reach of is the primary screen's work area, where
// they are centred and placed (QtForm::PlaceOnScreen), told again whenever it changes. The
// watch goes with the window given.
void WatchDesktop(TApplication& application, QObject& window) {
    const auto tell = [&application](QScreen* screen) {
        if (screen != QGuiApplication::primaryScreen()) return;
        const QRect area = screen->availableGeometry();
        application.Dispatch([&] { application.SetDesktop(TRect{area.x(), area.y(), area.width(), area.height()}); });
    };
    const auto watch = [&window, tell](QScreen* screen) {
        if (!screen) return;
        tell(screen);
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window, [tell, screen] { tell(screen); });
    };
    watch(QGuiApplication::primaryScreen());
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, &window, watch);
}

}  // namespace

std::vector<std::unique_ptr<QtForm>> BuildWindows(TApplication& application) {
    // The application's title is the name the desktop and Qt's own dialogs give the program.
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(application.Title()));
    std::vector<std::unique_ptr<QtForm>> windows;
    for (const auto& form : application.Forms()) windows.push_back(BuildWindow(*form));
    if (!windows.empty()) WatchDesktop(application, *windows.front());
    return windows;
}

}  // namespace controls::qt
