/*
 * Sends the model's picture to the page as a single SVG field, made with the image's Stretch
 * setting.
 */
#include "WebImage.h"

#include "WebPicture.h"

namespace controls::web {

WebImage::WebImage(TImage& image, TApplication& application, int parentId)
    : WebControl(image, application, "image", parentId), image_(image) {}

void WebImage::AddState(TJson& state) const { state.Add("svg", PictureSvg(image_.Picture(), image_.Stretch())); }

}  // namespace controls::web
