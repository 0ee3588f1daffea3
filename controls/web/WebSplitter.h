#pragma once
// A bar between aligned controls, in its colour, with the split cursor.

#include "WebControl.h"
#include "controls/Splitter.h"

namespace controls::web {

class WebSplitter : public WebControl {
public:
    WebSplitter(TSplitter& splitter, TApplication& application, int parentId);

protected:
    void AddState(TJson& state) const override;

private:
    TSplitter& splitter_;
};

}  // namespace controls::web
