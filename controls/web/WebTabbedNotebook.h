#pragma once
// A tabbed notebook as a row of tabs over a frame, with its pages as elements that the model
// shows and hides. A tab click or a Left or Right key only asks the model for the page; the
// model runs its change handler first, and only then does the new page show.

#include "WebControl.h"
#include "controls/TabbedNotebook.h"

namespace controls::web {

class WebTabbedNotebook : public WebControl {
public:
    WebTabbedNotebook(TTabbedNotebook& notebook, TApplication& application, int parentId);

    // Choose (a: the page index of the tab clicked).
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    TTabbedNotebook& notebook_;
};

// A page of the notebook: a plain area in its colour that holds the page's controls.
class WebTabPage : public WebControl {
public:
    WebTabPage(TTabPage& page, TApplication& application, int parentId);

protected:
    void AddState(TJson& state) const override;

private:
    TTabPage& page_;
};

}  // namespace controls::web
