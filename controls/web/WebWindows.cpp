#include "WebWindows.h"

#include <emscripten/console.h>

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
#include "controls/ControlKinds.h"

namespace controls::web {

namespace {

using View = std::unique_ptr<WebControl>;
using Views = std::vector<View>;

// The view of each kind in TControlKinds (controls/ControlKinds.h). A kind of the table with no
// overload of its own here takes the deleted template, which does not compile, rather than the
// overload of a kind it derives from.
template <class Kind>
View NewView(Kind&, TApplication&, int) = delete;
View NewView(TSpinEdit& c, TApplication& a, int p) { return std::make_unique<WebSpinEdit>(c, a, p); }
View NewView(TEdit& c, TApplication& a, int p) { return std::make_unique<WebEdit>(c, a, p); }
View NewView(TButton& c, TApplication& a, int p) { return std::make_unique<WebButton>(c, a, p); }
View NewView(TLabel& c, TApplication& a, int p) { return std::make_unique<WebLabel>(c, a, p); }
View NewView(TImage& c, TApplication& a, int p) { return std::make_unique<WebImage>(c, a, p); }
View NewView(TPanel& c, TApplication& a, int p) { return std::make_unique<WebPanel>(c, a, p); }
View NewView(TSplitter& c, TApplication& a, int p) { return std::make_unique<WebSplitter>(c, a, p); }
View NewView(TTabbedNotebook& c, TApplication& a, int p) { return std::make_unique<WebTabbedNotebook>(c, a, p); }
View NewView(TTabPage& c, TApplication& a, int p) { return std::make_unique<WebTabPage>(c, a, p); }
View NewView(TStringGrid& c, TApplication& a, int p) { return std::make_unique<WebStringGrid>(c, a, p); }
View NewView(TScrollBar& c, TApplication& a, int p) { return std::make_unique<WebScrollBar>(c, a, p); }
View NewView(TRadioGroup& c, TApplication& a, int p) { return std::make_unique<WebRadioGroup>(c, a, p); }
View NewView(TCheckBox& c, TApplication& a, int p) { return std::make_unique<WebCheckBox>(c, a, p); }

// nullptr for a control of no kind in the table.
View CreateView(TControl& control, TApplication& application, int parentId) {
    View view = MakeForKind<View>(control, [&](auto& kind) { return NewView(kind, application, parentId); });
    if (!view) emscripten_console_warn(("No view for control " + control.Name()).c_str());
    return view;
}


}  // namespace

Views BuildWindows(TApplication& application) {
    Views views;
    for (const auto& form : application.Forms()) {
        auto window = std::make_unique<WebForm>(*form, application);
        const int id = window->Id();
        views.push_back(std::move(window));
        MakeForChildren(*form, id, [&](TControl& control, int parentId) -> std::optional<int> {
            auto view = CreateView(control, application, parentId);
            if (!view) return std::nullopt;
            views.push_back(std::move(view));
            return views.back()->Id();
        });
    }
    return views;
}

}  // namespace controls::web
