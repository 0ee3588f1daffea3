#pragma once
// A tabbed notebook as a tab bar over a frame, with its pages as child widgets that the model
// shows and hides. A tab click or arrow key only asks the model for the page; the model runs its
// change handler first, and only then does the new page show.

#include <QTabBar>
#include <QWidget>

#include "QtControl.h"
#include "controls/Application.h"
#include "controls/TabbedNotebook.h"

namespace controls::qt {

class QtTabbedNotebook : public QWidget {
    Q_OBJECT

public:
    QtTabbedNotebook(TTabbedNotebook& notebook, TApplication& application, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The wheel over the tabs goes to the model, not to the tab bar.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowModel();
    void ShowTabs();
    void PlaceTabs();
    void TabChosen(int index);

    TTabbedNotebook& notebook_;
    TApplication& application_;
    QTabBar* tabs_;
    ViewLink link_;
};

// A page of the notebook: a plain area in its colour that holds the page's controls.
class QtTabPage : public QWidget {
    Q_OBJECT

public:
    QtTabPage(TTabPage& page, QWidget* parent);

private:
    void ShowModel();

    TTabPage& page_;
    ViewLink link_;
};

}  // namespace controls::qt
