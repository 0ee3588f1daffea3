/*
 * Runs the shared SVG writer with CssColor as its colour conversion.
 */
#include "WebPicture.h"

#include "WebColor.h"
#include "controls/PictureSvg.h"

namespace controls::web {

std::string PictureSvg(const TPicture& picture, bool stretch) {
    return controls::PictureSvg(picture, stretch, CssColor);
}

}  // namespace controls::web
