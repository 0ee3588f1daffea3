#pragma once
// The views of one program's windows in the page: found by id when the page reports input,
// and shown once each event has been handled. Input to any window but a modal one that is
// showing is dropped here, whatever the page lets through.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "WebVerbs.h"
#include "controls/Application.h"

namespace controls::web {

class WebControl;
class WebLink;

class WebPage {
public:
    static WebPage& Current();

    void SetApplication(TApplication* application) { application_ = application; }
    // The address's link, if the program keeps one: given the link input (the program's own,
    // view 0) and told of each input and flush.
    void SetLink(WebLink* link) { link_ = link; }

    int Register(WebControl& view);
    void Unregister(const WebControl& view);
    WebControl* Find(int id) const;
    // The id of the view that shows control, 0 for none.
    int IdOf(const TControl* control) const;

    void MarkChanged(const WebControl& view);
    // Lets each form whose views changed paint, which may change more, until nothing changes;
    // then shows every view that changed.
    void Flush();

    // Input from the page for the view id (see WebControl::Input), or a link for the program
    // itself, then the views shown. The answer is a key's (WebControl::Input).
    TWebKeyResult Input(int id, const std::string& verb, const std::string& a, const std::string& b);
    // The page's viewport, width and height, as the page last reported it (asked of the page
    // the first time).
    std::pair<int, int> Viewport();

private:
    bool Blocked(const WebControl& view) const;
    // The changed views' ids, added to ids once each; the forms they are on that paint.
    std::vector<TForm*> TakeChanged(std::vector<int>& ids);
    void Paint(const std::vector<TForm*>& forms);
    // What each of the views ids has not shown yet goes to the page.
    void Show(const std::vector<int>& ids);

    TApplication* application_ = nullptr;
    WebLink* link_ = nullptr;
    std::vector<WebControl*> views_;  // by id - 1; null once unregistered
    std::vector<int> changed_;
    std::vector<bool> marked_;  // by id - 1: in changed_
    bool flushing_ = false;
    std::optional<std::pair<int, int>> viewport_;
};

}  // namespace controls::web
