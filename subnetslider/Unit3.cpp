#include "Unit3.h"

#include "Unit1.h"

using namespace controls;

Taboutform* aboutform = nullptr;

namespace {

TLabel* AddLine(TForm& form, const char* name, int top, const char* caption) {
    auto& label = form.Add<TLabel>(name);
    label.SetBounds(15, top, 0, 13);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    return &label;
}

}  // namespace

Taboutform::Taboutform(TApplication& application) : TForm("aboutform", application) {
    SetCaption("About this Subnet Calculator");
    SetBounds(200, 108, 435, 300);
    SetFont(TFont{.Name = "MS Sans Serif", .Height = -11, .Color = clWindowText});

    Label1 = AddLine(*this, "Label1", 16,
                     "Lashed together to try and provide an insight into how subnet calculations work ...");
    Label2 = AddLine(*this, "Label2", 40, " ");
    // This line wraps at word boundaries within its own width instead of sizing itself.
    Label2->SetWordWrap(true);
    Label2->SetWidth(369);
    Label3 = AddLine(*this, "Label3", 56, "");
    Label4 = AddLine(*this, "Label4", 72, "");

    Button1 = &Add<TButton>("Button1");
    Button1->SetBounds(336, 240, 75, 25);
    Button1->SetCaption("Close");
    Button1->OnClick = [this](TObject& sender) { Button1Click(sender); };
}

void Taboutform::Button1Click(TObject&) {
    aboutform->Hide();
    Snform->Show();
}
