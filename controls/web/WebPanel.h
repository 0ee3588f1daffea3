#pragma once
// A framed area in its colour, with its outer and inner bevels, that holds other controls.

#include "WebControl.h"
#include "controls/Panel.h"

namespace controls::web {

class WebPanel : public WebControl {
public:
    WebPanel(TPanel& panel, TApplication& application, int parentId);

protected:
    void AddState(TJson& state) const override;

private:
    TPanel& panel_;
};

}  // namespace controls::web
