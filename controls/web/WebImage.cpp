// A picture on a form, drawn as SVG from the model's shapes.

#include "WebView.h"

#include "WebPicture.h"

namespace controls::web {

const char* PageKind(const TImage&) { return "image"; }

void AddState(const TImage& image, TJson& state) { state.Add("svg", PictureSvg(image.Picture(), image.Stretch())); }

}  // namespace controls::web
