#pragma once
// The view of every kind of control in the page, WebView<Kind>: what a kind shows beside what
// every control shows (AddState), the kind of element the page's script makes for it
// (PageKind), and what the page's input of the kind's own does to it (Input), declared here
// and defined in the kind's file (WebButton.cpp, ...). A kind with no Input takes none of its
// own; keys and the focus are every control's (WebControl::Input). A kind of TControlKinds
// missing here does not compile in WebWindows.cpp.

#include <string>

#include "WebControl.h"
#include "controls/ControlKinds.h"

namespace controls::web {

const char* PageKind(const TButton&);
const char* PageKind(const TCheckBox&);
const char* PageKind(const TEdit&);
const char* PageKind(const TImage&);
const char* PageKind(const TLabel&);
const char* PageKind(const TPanel&);
const char* PageKind(const TRadioGroup&);
const char* PageKind(const TScrollBar&);
const char* PageKind(const TSpinEdit&);
const char* PageKind(const TSplitter&);
const char* PageKind(const TStringGrid&);
const char* PageKind(const TTabbedNotebook&);
const char* PageKind(const TTabPage&);

void AddState(const TButton& button, TJson& state);
void AddState(const TCheckBox& box, TJson& state);
void AddState(const TEdit& edit, TJson& state);
void AddState(const TImage& image, TJson& state);
void AddState(const TLabel& label, TJson& state);
void AddState(const TPanel& panel, TJson& state);
void AddState(const TRadioGroup& group, TJson& state);
void AddState(const TScrollBar& bar, TJson& state);
void AddState(const TSpinEdit& spin, TJson& state);
void AddState(const TSplitter& splitter, TJson& state);
void AddState(const TStringGrid& grid, TJson& state);
void AddState(const TTabbedNotebook& notebook, TJson& state);
void AddState(const TTabPage& page, TJson& state);

// The verb, what it carries, and the application it is dispatched through.
void Input(TButton& button, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application);
void Input(TCheckBox& box, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application);
void Input(TEdit& edit, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application);
void Input(TRadioGroup& group, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application);
void Input(TScrollBar& bar, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application);
void Input(TStringGrid& grid, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application);
void Input(TSpinEdit& spin, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application);
void Input(TTabbedNotebook& notebook, TWebVerb verb, const std::string& a, const std::string& b,
           TApplication& application);

template <class Kind>
class WebView final : public WebControl {
public:
    WebView(Kind& control, TApplication& application, int parentId)
        : WebControl(control, application, PageKind(control), parentId), control_(control) {}

protected:
    void AddState(TJson& state) const override { web::AddState(control_, state); }
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override {
        if constexpr (requires { web::Input(control_, verb, a, b, Application()); })
            web::Input(control_, verb, a, b, Application());
    }

private:
    Kind& control_;
};

}  // namespace controls::web
