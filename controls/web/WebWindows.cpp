#include "WebWindows.h"

#include <emscripten.h>

#include "WebButton.h"
#include "WebCheckBox.h"
#include "WebEdit.h"
#include "WebForm.h"
#include "WebImage.h"
#include "WebLabel.h"
#include "WebPanel.h"
#include "WebRadioGroup.h"
#include "WebScrollBar.h"
#include "WebSpinEdit.h"
#include "WebSplitter.h"
#include "WebStringGrid.h"
#include "WebTabbedNotebook.h"

namespace controls::web {

namespace {

using Views = std::vector<std::unique_ptr<WebControl>>;

// The view for one control, most derived kinds first; nullptr for a kind with no view.
std::unique_ptr<WebControl> CreateView(TControl& control, TApplication& application, int parentId) {
    if (auto* spin = dynamic_cast<TSpinEdit*>(&control))
        return std::make_unique<WebSpinEdit>(*spin, application, parentId);
    if (auto* edit = dynamic_cast<TEdit*>(&control)) return std::make_unique<WebEdit>(*edit, application, parentId);
    if (auto* button = dynamic_cast<TButton*>(&control))
        return std::make_unique<WebButton>(*button, application, parentId);
    if (auto* label = dynamic_cast<TLabel*>(&control)) return std::make_unique<WebLabel>(*label, application, parentId);
    if (auto* image = dynamic_cast<TImage*>(&control)) return std::make_unique<WebImage>(*image, application, parentId);
    if (auto* panel = dynamic_cast<TPanel*>(&control)) return std::make_unique<WebPanel>(*panel, application, parentId);
    if (auto* splitter = dynamic_cast<TSplitter*>(&control))
        return std::make_unique<WebSplitter>(*splitter, application, parentId);
    if (auto* notebook = dynamic_cast<TTabbedNotebook*>(&control))
        return std::make_unique<WebTabbedNotebook>(*notebook, application, parentId);
    if (auto* page = dynamic_cast<TTabPage*>(&control))
        return std::make_unique<WebTabPage>(*page, application, parentId);
    if (auto* grid = dynamic_cast<TStringGrid*>(&control))
        return std::make_unique<WebStringGrid>(*grid, application, parentId);
    if (auto* bar = dynamic_cast<TScrollBar*>(&control))
        return std::make_unique<WebScrollBar>(*bar, application, parentId);
    if (auto* group = dynamic_cast<TRadioGroup*>(&control))
        return std::make_unique<WebRadioGroup>(*group, application, parentId);
    if (auto* box = dynamic_cast<TCheckBox*>(&control))
        return std::make_unique<WebCheckBox>(*box, application, parentId);
    emscripten_log(EM_LOG_WARN, "No view for control %s", control.Name().c_str());
    return nullptr;
}

// Depth first, in the model's order.
void BuildChildren(const TWinControl& container, TApplication& application, int parentId, Views& views) {
    for (const auto& child : container.Controls()) {
        auto view = CreateView(*child, application, parentId);
        if (!view) continue;
        const int id = view->Id();
        views.push_back(std::move(view));
        if (const auto* inner = dynamic_cast<const TWinControl*>(child.get()))
            BuildChildren(*inner, application, id, views);
    }
}

}  // namespace

Views BuildWindows(TApplication& application) {
    Views views;
    for (const auto& form : application.Forms()) {
        auto window = std::make_unique<WebForm>(*form, application);
        const int id = window->Id();
        views.push_back(std::move(window));
        BuildChildren(*form, application, id, views);
    }
    return views;
}

}  // namespace controls::web
