#pragma once
// A notebook of pages with a tab each. Changing the page asks the change handler first,
// while PageIndex still holds the page being left.

#include "Control.h"

namespace controls {

class TTabPage : public TWinControl {
public:
    TTabPage(std::string name, std::string caption) : TWinControl(std::move(name)) { SetCaption(std::move(caption)); }
};

using TPageChangeEvent = std::function<void(TObject& Sender, int NewTab, bool& AllowChange)>;

class TTabbedNotebook : public TWinControl {
public:
    using TWinControl::TWinControl;

    TTabPage& AddPage(std::string name, std::string caption);
    int PageCount() const { return static_cast<int>(Controls().size()); }
    TTabPage& Page(int index) const;

    int PageIndex() const { return pageIndex_; }
    // By code, a tab click, the arrow keys: nothing for the current or an invalid index;
    // otherwise OnChange runs first and may cancel, then the new page is shown.
    void SetPageIndex(int n);
    // The arrow keys: the previous or next page, wrapping around.
    void StepPage(int direction);
    // Left and Right on the tabs turn the page.
    TKeyResult KeyDown(TKey key, TShiftState shift) override;
    bool TabStop() const override { return true; }

    // The tabs have a font of their own; the pages take the notebook's.
    const TFont& TabFont() const { return tabFont_; }
    void SetTabFont(const TFont& f) { Assign(tabFont_, f); }

    TPageChangeEvent OnChange;

    // The pages fill the notebook but for the tab row along the top and a thin frame.
    static constexpr int kTabRowHeight = 27;
    static constexpr int kFrame = 4;
    TRect ClientRect() const override;

protected:
    // The wheel over the tabs turns to the page before (a notch away from the user) or after,
    // and stops at the first and the last, as tab bars do; the arrow keys wrap round.
    bool TakesWheel() const override { return true; }
    void WheelNotch(int direction) override { SetPageIndex(pageIndex_ - direction); }

private:
    int pageIndex_ = 0;
    TFont tabFont_;
};

}  // namespace controls
