/*
 * Gives the page a button's caption, default flag and glyph, and turns a click into the model's
 * Click.
 */
#include "WebButton.h"

#include "WebPicture.h"

namespace controls::web {

WebButton::WebButton(TButton& button, TApplication& application, int parentId)
    : WebControl(button, application, "button", parentId), button_(button) {}

void WebButton::AddState(TJson& state) const {
    // A button that is no TBitBtn, or one of kind bkCustom, sends an empty glyph, so the field is
    // there either way.
    const auto* bitButton = dynamic_cast<const TBitBtn*>(&button_);
    state.Add("caption", button_.Caption())
        .Add("default", button_.Default())
        .Add("glyph", bitButton && bitButton->Kind() != TBitBtnKind::bkCustom ? PictureSvg(bitButton->Glyph(), false) : "");
}

void WebButton::KindInput(TWebVerb verb, const std::string&, const std::string&) {
    if (verb == TWebVerb::Click) Dispatch([this] { button_.Click(); });
}

}  // namespace controls::web
