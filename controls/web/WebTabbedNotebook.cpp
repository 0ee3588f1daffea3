// A tabbed notebook as a row of tabs over a frame, with its pages as elements that the model
// shows and hides. A tab click or a Left or Right key only asks the model for the page; the
// model runs its change handler first, and only then does the new page show.

#include "WebView.h"

#include <vector>

#include "WebColor.h"
#include "WebFont.h"
#include "WebPage.h"
#include "controls/SpinEdit.h"

namespace controls::web {

const char* PageKind(const TTabbedNotebook&) { return "notebook"; }

void AddState(const TTabbedNotebook& notebook, TJson& state) {
    std::vector<std::string> captions;
    std::vector<int> pages;
    for (int i = 0; i < notebook.PageCount(); ++i) {
        captions.push_back(notebook.Page(i).Caption());
        pages.push_back(WebPage::Current().IdOf(&notebook.Page(i)));
    }
    state.Add("tabs", captions)
        .Add("pages", pages)
        .Add("index", notebook.PageIndex())
        .Add("tabFont", CssFont(notebook.TabFont()))
        .Add("tabFontColor", CssColor(notebook.TabFont().Color))
        .Add("tabsHeight", TTabbedNotebook::kTabRowHeight - TTabbedNotebook::kFrame)
        .Add("frame", TTabbedNotebook::kFrame);
}

void Input(TTabbedNotebook& notebook, TWebVerb verb, const std::string& a, const std::string&, TApplication& application) {
    if (verb != TWebVerb::Choose) return;
    if (const auto index = ParseInt32(a)) application.Dispatch([&] { notebook.SetPageIndex(*index); });
}

const char* PageKind(const TTabPage&) { return "page"; }

void AddState(const TTabPage& page, TJson& state) { state.Add("caption", page.Caption()); }

}  // namespace controls::web
