#pragma once
// A scroll bar drawn by the page: two arrows, the trough and the thumb. Every user action goes
// to the model as the step it stands for: an arrow (button or key) is a line step, a click in
// the trough or a page key a page step, Home and End the ends, the wheel a line step, and a
// drag of the thumb a track to each position it reaches. The thumb stands where the model's
// position puts it; a disabled bar takes nothing.

#include "WebControl.h"
#include "controls/ScrollBar.h"

namespace controls::web {

class WebScrollBar : public WebControl {
public:
    WebScrollBar(TScrollBar& bar, TApplication& application, int parentId);

    // Line and Page (a: "-1" towards Min, "1" towards Max), and Track (a: the position the
    // thumb was dragged to).
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    TScrollBar& bar_;
};

}  // namespace controls::web
