/*
 * Builds the about form from four text lines and a close button, whose handler hides the form
 * through the global pointer and then shows Snform.
 */
#include "Unit3.h"

#include "TextWindow.h"
#include "Unit1.h"
#include "controls/Translation.h"

using namespace controls;

Taboutform* aboutform = nullptr;

Taboutform::Taboutform(TApplication& application) : TForm("aboutform", application) {
    LoadTextWindow(*this, NC_("aboutform", "About this Subnet Calculator"));

    Label1 = AddTextLine(*this, "Label1", 16,
                         NC_("aboutform", "Lashed together to try and provide an insight into how subnet calculations work ..."));
    Label2 = AddTextLine(*this, "Label2", 40, " ");
    // This line wraps at word boundaries within its own width instead of sizing itself.
    Label2->SetWordWrap(true);
    Label2->SetWidth(369);
    Label3 = AddTextLine(*this, "Label3", 56, "");
    Label4 = AddTextLine(*this, "Label4", 72, "");

    Button1 = AddCloseButton(*this, 336, 75, Handler(this, &Taboutform::Button1Click));
}

void Taboutform::Button1Click(TObject&) {
    // This goes through aboutform, not the object itself, so the global must point to this form by
    // the time the button works.
    aboutform->Hide();
    Snform->Show();
}
