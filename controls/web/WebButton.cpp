// A push button; a click on it runs the model's click (Enter, Space and Escape are keys of
// the model, which presses the button itself).

#include "WebView.h"

#include "controls/Spoken.h"

#include "WebPicture.h"

namespace controls::web {

const char* PageKind(const TButton&) { return "button"; }

void AddState(const TButton& button, TJson& state) {
    const auto* bitButton = dynamic_cast<const TBitBtn*>(&button);
    state.Add("caption", button.Caption())
        .Add("ownName", OwnName(button))
        .Add("default", button.Default())
        .Add("glyph", bitButton && bitButton->Kind() != TBitBtnKind::bkCustom ? PictureSvg(bitButton->Glyph(), false) : "");
}

void Input(TButton& button, TWebVerb verb, const std::string&, const std::string&, TApplication& application) {
    if (verb == TWebVerb::Click) application.Dispatch([&] { button.Click(); });
}

}  // namespace controls::web
