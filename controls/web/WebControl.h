#pragma once
// What every control's view in the page shares: its element, made when the view is made and
// known to the page by the view's id; the place, visibility, font, colours and accessible name
// that every control shows alike; and the road by which the user's input reaches the model.
//
// A model change marks the view; the page shows it when the event has been handled (WebPage),
// so a control that changes many times within one event is written to the page once.

#include <string>

#include "WebJson.h"
#include "WebVerbs.h"
#include "controls/Application.h"
#include "controls/Control.h"

namespace controls::web {

class WebControl {
public:
    // kind names the element's kind as the page's script knows it; parentId is the element
    // the new one goes into (0: the desktop).
    WebControl(TControl& control, TApplication& application, const char* kind, int parentId);
    virtual ~WebControl();
    WebControl(const WebControl&) = delete;
    WebControl& operator=(const WebControl&) = delete;

    int Id() const { return id_; }
    TControl& Model() const { return control_; }
    TApplication& Application() const { return application_; }
    // The form the control is on (the form itself for a form's view).
    const TForm* Form() const;

    // What the element is to show that it was not given yet: the fields of the model's state
    // (a JSON object) that differ from the state given last, all of them the first time. The
    // state is then taken as given. A view writes the same fields every time, in one order.
    std::string Changes();
    // The user's input as the page reports it: a verb and up to two texts it carries, handed
    // to the model through TApplication::Dispatch. A key and the focus coming are every
    // focusable control's alike, the rest the kind's; only a key has an answer.
    TWebKeyResult Input(TWebVerb verb, const std::string& a, const std::string& b);
    // The element stands among its siblings in their reading order (TWinControl::ReadingOrder);
    // where that turns round two that overlap, the page stacks them by the places they were
    // added at, as the design overlaps them.
    void SetStack(int place) { stack_ = place; }

protected:
    virtual void KindInput(TWebVerb verb, const std::string& a, const std::string& b);
    // The kind's own fields of the state, besides the placement every control has.
    virtual void AddState(TJson& state) const;
    template <class Action>
    void Dispatch(Action&& action) {
        application_.Dispatch(std::forward<Action>(action));
    }

private:
    TJson State() const;

    TControl& control_;
    TApplication& application_;
    int id_;
    int stack_ = -1;  // none: stacked as it stands
    TJson given_;     // the state the element was given last
};

}  // namespace controls::web
