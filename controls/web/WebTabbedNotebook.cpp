/*
 * Shows a notebook and its pages as separate views, linked by the page ids in the notebook's
 * state. A chosen tab goes to the model as an index, and the page learns the outcome from the
 * "index" field.
 */
#include "WebTabbedNotebook.h"

#include <vector>

#include "WebColor.h"
#include "WebFont.h"
#include "WebPage.h"
#include "controls/SpinEdit.h"

namespace controls::web {

WebTabbedNotebook::WebTabbedNotebook(TTabbedNotebook& notebook, TApplication& application, int parentId)
    : WebControl(notebook, application, "notebook", parentId), notebook_(notebook) {}

void WebTabbedNotebook::AddState(TJson& state) const {
    std::vector<std::string> captions;
    std::vector<int> pages;
    for (int i = 0; i < notebook_.PageCount(); ++i) {
        captions.push_back(notebook_.Page(i).Caption());
        // Keeps both arrays in step: entry i of each describes page i. IdOf gives 0 for a page
        // that has no registered view.
        pages.push_back(WebPage::Current().IdOf(&notebook_.Page(i)));
    }
    state.Add("tabs", captions)
        .Add("pages", pages)
        .Add("index", notebook_.PageIndex())
        .Add("tabFont", CssFont(notebook_.TabFont()))
        .Add("tabFontColor", CssColor(notebook_.TabFont().Color))
        .Add("tabsHeight", TTabbedNotebook::kTabRowHeight - TTabbedNotebook::kFrame)
        .Add("frame", TTabbedNotebook::kFrame);
}

void WebTabbedNotebook::KindInput(TWebVerb verb, const std::string& a, const std::string&) {
    if (verb != TWebVerb::Choose) return;
    // Text that does not parse as a whole number is dropped before the model is asked.
    if (const auto index = ParseInt32(a)) Dispatch([&] { notebook_.SetPageIndex(*index); });
}

WebTabPage::WebTabPage(TTabPage& page, TApplication& application, int parentId)
    : WebControl(page, application, "page", parentId), page_(page) {}

void WebTabPage::AddState(TJson& state) const { state.Add("caption", page_.Caption()); }

}  // namespace controls::web
