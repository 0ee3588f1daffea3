#pragma once
// A picture on a form, drawn as SVG from the model's shapes.

#include "WebControl.h"
#include "controls/Image.h"

namespace controls::web {

class WebImage : public WebControl {
public:
    WebImage(TImage& image, TApplication& application, int parentId);

protected:
    void AddState(TJson& state) const override;

private:
    TImage& image_;
};

}  // namespace controls::web
