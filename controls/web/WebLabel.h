#pragma once
// A static text: caption, alignment, word wrap, font, and a background of its own unless it
// is transparent. Its text is the element's text.

#include "WebControl.h"
#include "controls/Label.h"

namespace controls::web {

class WebLabel : public WebControl {
public:
    WebLabel(TLabel& label, TApplication& application, int parentId);

protected:
    void AddState(TJson& state) const override;

private:
    TLabel& label_;
};

}  // namespace controls::web
