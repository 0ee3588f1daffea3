/*
 * Turns the next bytes of the input into one user action on the program's global forms. The first
 * byte picks the action, and each case then reads its own arguments before it dispatches the call.
 * The reads must keep the order in which SliderScript writes them, or the seeds would come to mean
 * other actions.
 */
#include "SliderActions.h"

#include <algorithm>
#include <limits>

#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"

using controls::TMenuItem;
using controls::TScrollBar;

namespace fuzz {

namespace {

// The array follows the order of SliderBar; the assertion checks only the length, so a swapped
// pair would go unnoticed. A byte beyond the range wraps: 7 gives 7 % 5 = 2, thirdoctet.
TScrollBar& ReadBar(FuzzInput& in) {
    TSnform& f = *Snform;
    TScrollBar* bars[] = {f.FirstOctet, f.SecondOctet, f.thirdoctet, f.FourthOctet, f.BorrowedBits};
    static_assert(std::size(bars) == static_cast<std::size_t>(SliderBar::Count));
    return *bars[in.Below(static_cast<int>(SliderBar::Count))];
}

// Every position the thumb passes is an event of its own.
void Drag(controls::TApplication& app, TScrollBar& bar, int from, int to) {
    // Both ends are tracked, because the test comes after the dispatch: 2 to 4 tracks 2, 3, 4, and
    // equal ends track once.
    const int step = from <= to ? 1 : -1;
    for (int p = from;; p += step) {
        app.Dispatch([&] { bar.Track(p); });
        if (p == to) break;
    }
}

}  // namespace

void ApplySliderAction(FuzzInput& in) {
    TSnform& f = *Snform;
    controls::TApplication& app = f.Application();
    // The remainder keeps the value below Count, so any byte names an action: with twelve of them,
    // 13 gives PageStep.
    switch (static_cast<SliderAction>(in.Below(static_cast<int>(SliderAction::Count)))) {
    case SliderAction::LineStep: {
        TScrollBar& bar = ReadBar(in);
        const int direction = in.Below(2) ? 1 : -1;
        app.Dispatch([&] { bar.LineStep(direction); });
        break;
    }
    case SliderAction::PageStep: {
        TScrollBar& bar = ReadBar(in);
        const int direction = in.Below(2) ? 1 : -1;
        app.Dispatch([&] { bar.PageStep(direction); });
        break;
    }
    case SliderAction::ToMin: {
        TScrollBar& bar = ReadBar(in);
        app.Dispatch([&] { bar.ScrollToMin(); });
        break;
    }
    case SliderAction::ToMax: {
        TScrollBar& bar = ReadBar(in);
        app.Dispatch([&] { bar.ScrollToMax(); });
        break;
    }
    case SliderAction::Drag: {
        TScrollBar& bar = ReadBar(in);
        // Declarators are evaluated left to right, so from takes the first four bytes. As two
        // arguments of a single call, the reads would have no fixed order.
        const int from = in.Int(kDragLow, kDragHigh), to = in.Int(kDragLow, kDragHigh);
        Drag(app, bar, from, to);
        break;
    }
    case SliderAction::Jump: {
        TScrollBar& bar = ReadBar(in);
        const int position = in.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        app.Dispatch([&] { bar.Track(position); });
        break;
    }
    case SliderAction::ClickClass: {
        // Bytes 0 to 6 become -2 to 4, so items on both sides of the existing ones are tried too;
        // ClickClass writes item + 2 to match.
        const int item = in.Below(7) - 2;
        app.Dispatch([&] { f.ClassSelect->ClickItem(item); });
        break;
    }
    case SliderAction::ToggleSubnetted: app.Dispatch([&] { f.Subnetted->Click(); }); break;
    case SliderAction::Menu: {
        TMenuItem* items[] = {f.Exit1, f.SubnetCalculator1, f.About1};
        TMenuItem& item = *items[in.Below(3)];
        app.Dispatch([&] { item.Click(); });
        break;
    }
    case SliderAction::CloseWindow: {
        // Two bytes are read here, first the window and then the way of closing it, with 0 meaning
        // the help window and its button.
        const bool help = in.Below(2) == 0;
        controls::TForm& window = help ? static_cast<controls::TForm&>(*BriefHelp) : *aboutform;
        controls::TButton& close = help ? *BriefHelp->Button1 : *aboutform->Button1;
        const bool button = in.Below(2) == 0;
        app.Dispatch([&] { button ? close.Click() : window.Close(); });
        break;
    }
    case SliderAction::Resize: {
        const int width = in.Int(0, kMostWindowSide), height = in.Int(0, kMostWindowSide);
        app.Dispatch([&] { f.SetBounds(f.Left(), f.Top(), width, height); });
        break;
    }
    case SliderAction::Paint: app.Dispatch([&] { f.Paint(); }); break;
    case SliderAction::Count: break;
    }
}

}  // namespace fuzz
