/*
 * Builds the help form from a table of ten text lines and a close button. The constructor sets up
 * the window and its icon, then turns each table row into a label kept in a member. Closing hides
 * the form and shows Snform.
 */
#include "Unit2.h"

#include "Pictures.h"
#include "TextWindow.h"
#include "Unit1.h"
#include "controls/Translation.h"

using namespace controls;

TBriefHelp* BriefHelp = nullptr;

TBriefHelp::TBriefHelp(TApplication& application) : TForm("BriefHelp", application) {
    LoadTextWindow(*this, NC_("BriefHelp", "Subnet Calculator Help"));
    SetIcon(ProgramIconPicture());

    // The label is a reference to the member pointer, so storing through a const row still fills
    // Label1 to Label10. Tops step by 16 within a sentence and by 24 to a new one: 8, 24, then 48.
    struct Line {
        TLabel*& label;
        const char* name;
        int top;
        const char* caption;
    };
    // The blank lines between the groups come from the larger gaps between the tops.
    const Line lines[] = {
        {Label1, "Label1", 8, NC_("BriefHelp", "Along the top of the window are four sliders that allow you to change the IP address")},
        {Label2, "Label2", 24, NC_("BriefHelp", "that you wish to examine.")},
        {Label3, "Label3", 48, NC_("BriefHelp", "The class of network is set by means of  the radio buttons to the right.")},
        {Label4, "Label4", 72, NC_("BriefHelp", "The subnet calculation is enabled by the checkbox near the right of  the window.")},
        {Label5, "Label5", 96, NC_("BriefHelp", "Notice that the division of the binary string just above the slider that determines")},
        {Label6, "Label6", 112, NC_("BriefHelp", "how many bits are 'borrowed' . This corresponds to the division between the")},
        {Label7, "Label7", 128, NC_("BriefHelp", "sub-net and host fields of the address.")},
        {Label8, "Label8", 152, NC_("BriefHelp", "To highlight the special conditions when either of these fields are either all zeros")},
        {Label9, "Label9", 168, NC_("BriefHelp", "or all ones, they are highlighted, and additional commentary appears in the panel at")},
        {Label10, "Label10", 184, NC_("BriefHelp", "the bottom of the window.")},
    };
    for (const Line& line : lines) line.label = AddTextLine(*this, line.name, line.top, line.caption);

    Button1 = AddCloseButton(*this, 328, 73, Handler(this, &TBriefHelp::Button1Click));
}

void TBriefHelp::Button1Click(TObject&) {
    // Both global pointers must be set before the button is pressed, since the handler does not
    // use its own object.
    BriefHelp->Hide();
    // Showing a form that already shows changes nothing, so this matters when Snform was hidden.
    Snform->Show();
}
