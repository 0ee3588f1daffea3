#pragma once
// A form as a window on the page's desktop: a frame and a caption bar with the icon, the title
// and a close box, drawn by the page, then the menu bar's place if the form has a menu, around
// the client area that holds the controls. The model decides when the window shows, hides and
// closes; the close box and the user's moving it go to the model. The main window's view also
// says how the desktop is laid out in the page's viewport (TForm::FitInViewport).

#include <optional>

#include "WebControl.h"
#include "controls/Form.h"

namespace controls::web {

class WebForm : public WebControl {
public:
    WebForm(TForm& form, TApplication& application);
    ~WebForm() override;

    // Close, the menu bar's pointer acts (Menu, MenuPress, MenuPoint, MenuOpen, MenuLeave, see
    // WebMenu.h; its keys come as any control's, through the form), Move and Size (a, b:
    // the new place or size, dragged by the caption bar or the corner of a sizeable window),
    // Place (a, b: where the page centred the window), MoveEnd (the keyboard's move left by a
    // press or the page's focus going), Activate (the focus went into the window).
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    TForm& form_;
    // The main window's place and size as it first showed, which the desktop is laid out by: a
    // window the user moves or sizes afterwards changes no layout under the pointer.
    mutable std::optional<TRect> fittedTo_;
};

}  // namespace controls::web
