/*
 * Builds a fixed-size about dialog once, in the constructor, and fills in its variable texts each
 * time it is shown. The constructor creates the controls with placeholder captions and then
 * attaches the handlers. FormShow later writes the application's title and the version over those
 * placeholders, and a click on OK closes the form. The main window opens it through the global
 * pointer below.
 */
#include "About.h"

#include "Pictures.h"
#include "controls/Translation.h"

using namespace controls;

// The constructor does not set this pointer. It must point to a form before AboutButtonClick in
// Main.cpp calls ShowModal through it.
TAboutBox* AboutBox = nullptr;

namespace {

const TFont kSmallBold{.Name = "MS Sans Serif", .Height = -11, .Bold = true, .Color = clBlack};

// With auto-size on, the caption decides the label's size, so the rectangle's width and height
// matter only where a caller turns it off again, as for Purpose.
TLabel* AddLabel(TWinControl& parent, const char* name, TRect r, const char* caption) {
    auto& label = parent.Add<TLabel>(name);
    label.SetBounds(r.Left, r.Top, r.Width, r.Height);
    label.SetFont(kSmallBold);
    label.SetCaption(caption);
    label.SetAutoSize(true);
    return &label;
}

// What the program is, in the yellow panel: the first line flush left, the others indented.
constexpr const char* kLines[5] = {
    NC_NOOP("AboutBox", "Classful IPv4 subnetting, step by step:"),
    NC_NOOP("AboutBox", "the class and the subnet mask,"),
    NC_NOOP("AboutBox", "the counts of subnets and hosts,"),
    NC_NOOP("AboutBox", "the network and host portions,"),
    NC_NOOP("AboutBox", "and every address of one subnet."),
};

}  // namespace

TAboutBox::TAboutBox(TApplication& application) : TForm("AboutBox", application) {
    SetCaption(NC_("AboutBox", "About"));
    SetClientSize(304, 225);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetColor(clAqua);
    SetFont({.Name = "System", .Height = -13});
    SetIcon(ProgramIconPicture());

    Panel1 = &Add<TPanel>("Panel1");
    Panel1->SetBounds(0, 0, 304, 197);
    Panel1->SetBevel(TBevelCut::bvRaised, TBevelCut::bvLowered, 2);
    Panel1->SetAlign(TAlign::alTop);

    ProgramIcon = &Panel1->Add<TImage>("ProgramIcon");
    ProgramIcon->SetBounds(8, 8, 65, 57);
    ProgramIcon->SetStretch(true);
    ProgramIcon->SetPicture(ProgramIconPicture());
    ProductName = AddLabel(*Panel1, "ProductName", {88, 16, 200, 13}, NC_("AboutBox", "Product Name"));
    Version = AddLabel(*Panel1, "Version", {88, 40, 140, 13}, NC_("AboutBox", "Version: "));
    Licence = AddLabel(*Panel1, "Licence", {8, 72, 104, 13}, NC_("AboutBox", "MIT licence"));
    Purpose = AddLabel(*Panel1, "Purpose", {120, 72, 176, 13}, NC_("AboutBox", "Free software to learn with"));
    // A fixed width of 176 from 120 ends at 296, inside the 304-wide panel, so a longer
    // translation wraps instead of running past the edge.
    Purpose->SetAutoSize(false);
    Purpose->SetWordWrap(true);
    Image1 = &Panel1->Add<TImage>("Image1");
    Image1->SetBounds(237, 8, 60, 57);
    Image1->SetPicture(SubnetsPicture());

    Panel2 = &Panel1->Add<TPanel>("Panel2");
    Panel2->SetBounds(24, 96, 261, 81);
    Panel2->SetBevel(TBevelCut::bvLowered, TBevelCut::bvRaised, 3);
    Panel2->SetColor(clYellow);
    // Lines are 12 apart, except for a step of 16 before the fourth (32 to 48).
    const int tops[5] = {8, 20, 32, 48, 60};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "ContactLine" + std::to_string(i + 1);
        // kLines holds untranslated texts, so the lookup happens here and must use the same
        // "AboutBox" context they are marked with.
        ContactLines[i] = AddLabel(*Panel2, name.c_str(), {i == 0 ? 8 : 16, tops[i], 237, 13},
                                   Translate("AboutBox", kLines[i]));
    }

    // Read as seen: the two pictures along the top, then the texts under them.
    Panel1->SetReadingOrder({ProgramIcon, Image1, ProductName, Version, Licence, Purpose, Panel2});

    OKButton = &Add<TBitBtn>("OKButton");
    // The panel ends at 197 and the button at 198 + 27 = 225, the client height, so these sizes
    // change together.
    OKButton->SetBounds(111, 198, 77, 27);
    OKButton->SetFont(kSmallBold);
    OKButton->SetKind(TBitBtnKind::bkOK);
    OKButton->SetMargin(2);
    OKButton->SetSpacing(-1);
    // Escape closes the box as OK does.
    OKButton->SetCancel(true);
    SetActiveControl(OKButton);

    OnShow = Handler(this, &TAboutBox::FormShow);
    OKButton->OnClick = Handler(this, &TAboutBox::OKButtonClick);
}

// Starts from the sentence templates, not the current captions, so showing the box again gives a
// correct result.
void TAboutBox::FormShow(TObject&) {
    // Whole sentences with their figure named, so a translation may place it.
    const auto filled = [](std::string sentence, std::string_view mark, const std::string& value) {
        // Replaces the first mark only; a translation without the mark is returned unchanged.
        if (const auto at = sentence.find(mark); at != std::string::npos) sentence.replace(at, mark.size(), value);
        return sentence;
    };
    SetCaption(filled(NC_("AboutBox", "About {title}"), "{title}", Application().Title()));
    ProductName->SetCaption(Application().Title());
    Version->SetCaption(filled(NC_("AboutBox", "Version {version}"), "{version}", "1.0.5"));
}

void TAboutBox::OKButtonClick(TObject&) { Close(); }
