#include "TabbedNotebook.h"

#include <stdexcept>

#include "Form.h"

namespace controls {

TTabPage& TTabbedNotebook::AddPage(std::string name, std::string caption) {
    auto& page = Add<TTabPage>(std::move(name), std::move(caption));
    page.SetAlign(TAlign::alClient);
    // The new page is already counted, so its index is PageCount() - 1; with pageIndex_ at 0 the
    // first page shows and later ones start hidden.
    page.SetVisible(PageCount() - 1 == pageIndex_);
    Realign();
    return page;
}

TTabPage& TTabbedNotebook::Page(int index) const {
    if (index < 0 || index >= PageCount()) throw std::out_of_range("page index out of range");
    // The cast requires every child to be a TTabPage, so add children through AddPage.
    return static_cast<TTabPage&>(*Controls()[static_cast<std::size_t>(index)]);
}

void TTabbedNotebook::SetPageIndex(int n) {
    if (n == pageIndex_ || n < 0 || n >= PageCount()) return;
    if (pageIndex_ < PageCount()) {
        // A control on the page that goes cannot keep the focus: the notebook takes it before
        // the page change is announced, as a tab's click does, so that what leaving the control
        // settles (a spin edit clamping its typed value) is in place when the handler reads the
        // page being left. Only then does the page hide, and no window system moves the focus.
        TForm* form = ParentForm();
        for (const TControl* c = form ? form->ActiveControl() : nullptr; c; c = c->Parent())
            if (c == &Page(pageIndex_)) {
                form->FocusControl(*this, TFocusReason::frOther);
                break;
            }
        // What leaving the control ran may have turned the notebook itself.
        if (n == pageIndex_ || n >= PageCount()) return;
    }
    bool allow = true;
    if (OnChange) OnChange(*this, n, allow);
    if (!allow) return;
    // Pages are all alClient: the hidden one needs no room, so only visibility changes.
    if (pageIndex_ < PageCount()) Page(pageIndex_).SetVisible(false);
    Assign(pageIndex_, n, [this, n] {
        Page(n).SetVisible(true);
        Realign();
    });
}

void TTabbedNotebook::StepPage(int direction) {
    const int count = PageCount();
    if (count == 0) return;
    // Adding count keeps the remainder from going negative: from page 0 of 3, a step of -1 gives
    // (-1 + 3) % 3 = 2.
    SetPageIndex(((pageIndex_ + direction) % count + count) % count);
}

TKeyResult TTabbedNotebook::KeyDown(TKey key, TShiftState) {
    if (key != TKey::vkLeft && key != TKey::vkRight) return TKeyResult::krIgnored;
    StepPage(key == TKey::vkRight ? 1 : -1);
    return TKeyResult::krHandled;
}

TRect TTabbedNotebook::ClientRect() const {
    return {kFrame, kTabRowHeight, Width() - 2 * kFrame, Height() - kTabRowHeight - kFrame};
}

}  // namespace controls
