// The main window as designed: every control with its place, size, caption, hint and limits.
// Handlers are attached only after everything is loaded, so loading raises none of them.

#include <string>
#include <utility>

#include "Pictures.h"
#include "PracticeMode.h"
#include "Unit1.h"
#include "WindowFont.h"
#include "controls/Translation.h"
#include "practice/Texts.h"

using namespace controls;

namespace {

// AddLabel gives this height to every label it makes, so rows 16 apart, as on the status panel,
// are designed with 3 pixels between them.
constexpr int kLabelHeight = 13;

// Filled by position at each call, so swapping left and top, or top and width, still compiles.
// Left and top count from the parent handed to AddLabel beside it, not always from the window.
struct LabelDesign {
    const char* name;
    int left, top, width;
    TAlignment alignment;
    const char* caption;
};

// Auto lets a label follow its caption. Fixed keeps the designed width whatever the caption
// becomes.
enum class Sizing { Auto, Fixed };

// Labels size themselves to their caption unless made fixed.
TLabel* AddLabel(TWinControl& parent, const LabelDesign& d, Sizing sizing = Sizing::Auto) {
    // The parent's Add creates the label and hands back a reference; callers keep only its
    // address, for the window's member pointers.
    auto& label = parent.Add<TLabel>(d.name);
    label.SetBounds(d.left, d.top, d.width, kLabelHeight);
    label.SetAlignment(d.alignment);
    // Bounds, alignment and sizing mode are in place before the caption arrives, so the label
    // already knows how to fit the text when it is set.
    label.SetAutoSize(sizing == Sizing::Auto);
    label.SetCaption(d.caption);
    return &label;
}

// The octet limits are in black rather than the window's text colour.
TLabel* AddLimitLabel(TWinControl& parent, const LabelDesign& d) {
    TLabel* label = AddLabel(parent, d);
    // Works on a copy of the label's font and changes only the colour, so the name, height and
    // weight stay as they were.
    TFont black = label->Font();
    black.Color = clBlack;
    label->SetFont(black);
    return label;
}

// A label whose colour is the background behind its text.
TLabel* Opaque(TLabel* label) {
    label->SetTransparent(false);
    return label;
}

TLabel* OnButtonFace(TLabel* label) {
    // The label is made opaque first, because a transparent label does not paint its own colour
    // and the button face would not show.
    Opaque(label)->SetColor(clBtnFace);
    return label;
}

// The rectangle carries a width and a height, not right and bottom edges. No range is set here, so
// a bar keeps the control's own limits until SetParams is called.
TScrollBar* AddBar(TWinControl& parent, const char* name, TRect r, const char* hint) {
    auto& bar = parent.Add<TScrollBar>(name);
    bar.SetBounds(r.Left, r.Top, r.Width, r.Height);
    bar.SetHint(hint);
    return &bar;
}

constexpr TAlignment kLeft = TAlignment::taLeftJustify;
constexpr TAlignment kRight = TAlignment::taRightJustify;

}  // namespace

// Stays null until it is assigned, which the constructor below does not do. The plain routines of
// Unit1.h that reach the window through it therefore must not be called while the window is
// loading.
TSnform* Snform = nullptr;

// The order is required: AttachHandlers dereferences control pointers that are null until
// LoadWindow has filled them.
TSnform::TSnform(TApplication& application) : TForm("Snform", application) {
    LoadWindow();
    AttachHandlers();
}

TSnform::~TSnform() = default;

void TSnform::LoadWindow() {
    SetCaption(NC_("Snform", "Subnet Calculator"));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = false});
    SetColor(clWindow);
    SetFont(WindowFont());
    SetIcon(ProgramIconPicture());
    LoadMenu();  // before the size, as the menu bar takes from the client area
    SetBounds(211, 117, 0, 0);
    SetClientSize(538, 388);

    FirstOctet = AddBar(*this, "FirstOctet", {8, 24, 65, 9}, NC_("Snform", "Slide to change first octet value"));
    FirstOctet->SetParams(192, 192, 255);
    ClassSelect = &Add<TRadioGroup>("ClassSelect");
    ClassSelect->SetBounds(328, 32, 113, 129);
    ClassSelect->SetCaption(NC_("Snform", "Select network class"));
    ClassSelect->SetItems({NC_("Snform", "/8   ( class A)"), NC_("Snform", "/16 ( class B)"), NC_("Snform", "/24 ( class C)")});
    SecondOctet = AddBar(*this, "SecondOctet", {72, 24, 65, 9}, NC_("Snform", "Slide to change second octet value"));
    thirdoctet = AddBar(*this, "thirdoctet", {136, 24, 89, 9}, NC_("Snform", "Slide to change third octet value"));
    FourthOctet = AddBar(*this, "FourthOctet", {232, 24, 73, 9}, NC_("Snform", "Slide to change value of fourth octet"));
    BorrowedBits = AddBar(*this, "BorrowedBits", {80, 200, 249, 8}, NC_("Snform", "Slide to control number of bits to borrow"));

    oct1min = AddLimitLabel(*this, {"oct1min", 0, 8, 37, kLeft, "oct1min"});
    oct1max = AddLimitLabel(*this, {"oct1max", 48, 8, 40, kRight, "oct1max"});
    oct2min = AddLimitLabel(*this, {"oct2min", 72, 8, 37, kLeft, "oct2min"});
    oct2max = AddLimitLabel(*this, {"oct2max", 112, 8, 40, kRight, "oct2max"});
    oct3min = AddLimitLabel(*this, {"oct3min", 144, 8, 37, kLeft, "oct3min"});
    oct3max = AddLimitLabel(*this, {"oct3max", 192, 8, 40, kRight, "oct3max"});
    oct4min = AddLimitLabel(*this, {"oct4min", 232, 8, 37, kLeft, "oct4min"});
    oct4max = AddLimitLabel(*this, {"oct4max", 272, 8, 40, kRight, "oct4max"});

    Subnetted = &Add<TCheckBox>("Subnetted");
    Subnetted->SetBounds(336, 168, 81, 17);
    Subnetted->SetCaption(NC_("Snform", "Subnetted"));
    Subnetted->SetState(TCheckBoxState::cbChecked);
    Subnetted->SetHint(NC_("Snform", "Check to display subnet calculations"));

    oct1dec = AddLabel(*this, {"oct1dec", 16, 40, 55, kRight, "oct1dec"});
    oct1bin = AddLabel(*this, {"oct1bin", 16, 55, 51, kRight, "oct1bin"});
    oct2dec = AddLabel(*this, {"oct2dec", 90, 40, 39, kRight, "oct2dec"});
    oct2bin = AddLabel(*this, {"oct2bin", 88, 55, 35, kRight, "oct2bin"});
    oct3dec = AddLabel(*this, {"oct3dec", 176, 40, 39, kRight, "oct3dec"});
    oct3bin = AddLabel(*this, {"oct3bin", 168, 55, 35, kLeft, "oct3bin"});
    oct4dec = AddLabel(*this, {"oct4dec", 248, 40, 39, kRight, "oct4dec"});
    oct4bin = AddLabel(*this, {"oct4bin", 240, 55, 35, kLeft, "oct4bin"});
    bmin = AddLabel(*this, {"bmin", 304, 176, 22, kRight, "bmin"});
    bmax = AddLabel(*this, {"bmax", 80, 176, 25, kLeft, "bmax"});
    borrowed = AddLabel(*this, {"borrowed", 24, 192, 44, kRight, "borrowed"});

    LoadMaskPanel();
    hostportion = Opaque(AddLabel(*this, {"hostportion", 216, 87, 52, kLeft, "hostportion"}));
    hostportion->SetHint(NC_("Snform", "host portion"));
    subnetportion = Opaque(AddLabel(*this, {"subnetportion", 137, 87, 64, kRight, "subnetportion"}));
    subnetportion->SetHint(NC_("Snform", "subnet portion"));
    LoadStatusPanel();
    LoadPracticeStrip();

    // Names for a screen reader: no label names the octet bars or the figures under them; the
    // borrowed bits have one.
    const struct {
        TScrollBar* bar;
        TLabel *dec, *bin;
        const char* name;
    } octets[] = {{FirstOctet, oct1dec, oct1bin, NC_("Snform", "First octet")},
                  {SecondOctet, oct2dec, oct2bin, NC_("Snform", "Second octet")},
                  {thirdoctet, oct3dec, oct3bin, NC_("Snform", "Third octet")},
                  {FourthOctet, oct4dec, oct4bin, NC_("Snform", "Fourth octet")}};
    for (const auto& octet : octets) {
        octet.bar->SetAccessibleName(octet.name);
        octet.dec->SetAccessibleName(std::string(octet.name) + NC_("Snform", " in decimal"));
        octet.bin->SetAccessibleName(std::string(octet.name) + NC_("Snform", " in binary"));
    }
    borrowed->Describe(*BorrowedBits);
    // The limits over each bar are the bar's own range, which it reports itself.
    const std::pair<TLabel*, TScrollBar*> limits[] = {
        {oct1min, FirstOctet}, {oct1max, FirstOctet}, {oct2min, SecondOctet}, {oct2max, SecondOctet},
        {oct3min, thirdoctet}, {oct3max, thirdoctet}, {oct4min, FourthOctet}, {oct4max, FourthOctet},
        {bmin, BorrowedBits},  {bmax, BorrowedBits},
    };
    for (const auto& [label, bar] : limits) label->Accompany(*bar);

    // The order a reader goes through the window, which a narrow layout shows down the screen:
    // each octet with its limits, its bar and its figures, then the class, subnetting and the
    // borrowed bits, then what follows from them: the split of the address, the mask and the
    // counts. The design added the bars, the limits and the figures each apart; its order stays
    // the focus order.
    SetReadingOrder({oct1min, oct1max, FirstOctet, oct1dec, oct1bin,
                     oct2min, oct2max, SecondOctet, oct2dec, oct2bin,
                     oct3min, oct3max, thirdoctet, oct3dec, oct3bin,
                     oct4min, oct4max, FourthOctet, oct4dec, oct4bin,
                     ClassSelect, Subnetted, bmin, bmax, borrowed, BorrowedBits,
                     subnetportion, hostportion, snpanel, Status, PracticePanel});
}

// Under the window as it runs (FormCreate sizes it), which grows by the strip while
// practising: the task in words, what a check found, then the buttons and the score. Last in
// the focus order.
void TSnform::LoadPracticeStrip() {
    constexpr int kStripHeight = 88;
    PracticePanel = &Add<TPanel>("PracticePanel");
    PracticePanel->SetBounds(0, 353, 492, kStripHeight);
    // On the button face, a bar of its own apart from the window's figures.
    PracticePanel->SetColor(clBtnFace);
    PracticePanel->SetVisible(false);
    const auto addWrapped = [this](const char* name, int top) {
        TLabel* label = AddLabel(*PracticePanel, {name, 8, top, 476, kLeft, ""}, Sizing::Fixed);
        label->SetWordWrap(true);
        label->SetHeight(2 * kLabelHeight);
        return label;
    };
    TaskLabel = addWrapped("TaskLabel", 4);
    VerdictLabel = Opaque(addWrapped("VerdictLabel", 32));
    const auto addButton = [this](const char* name, TRect r, std::string_view caption) {
        auto& button = PracticePanel->Add<TButton>(name);
        button.SetBounds(r.Left, r.Top, r.Width, r.Height);
        button.SetCaption(std::string(practice::texts::Translated(caption)));
        return &button;
    };
    CheckButton = addButton("CheckButton", {8, 60, 65, 23}, practice::texts::kCheck);
    ShowAnswerButton = addButton("ShowAnswerButton", {77, 60, 85, 23}, practice::texts::kShowAnswer);
    NextButton = addButton("NextButton", {166, 60, 57, 23}, practice::texts::kNext);
    StopButton = addButton("StopButton", {227, 60, 57, 23}, practice::texts::kStop);
    ScoreLabel = AddLabel(*PracticePanel, {"ScoreLabel", 300, 65, 100, kLeft, ""}, Sizing::Fixed);
    PracticePanel->SetReadingOrder({TaskLabel, VerdictLabel, CheckButton, ShowAnswerButton, NextButton, StopButton,
                                    ScoreLabel});
}

void TSnform::LoadMaskPanel() {
    snpanel = &Add<TPanel>("snpanel");
    snpanel->SetBounds(16, 104, 305, 65);
    sn2 = OnButtonFace(AddLabel(*snpanel, {"sn2", 88, 20, 50, kRight, "sn2"}));
    sn3 = OnButtonFace(AddLabel(*snpanel, {"sn3", 152, 20, 50, kRight, "sn3"}));
    sn4 = OnButtonFace(AddLabel(*snpanel, {"sn4", 240, 20, 50, kRight, "sn4"}));
    masklabel = AddLabel(*snpanel, {"masklabel", 128, 2, 62, TAlignment::taCenter, NC_("Snform", "Subnet mask")});
    sn4d = OnButtonFace(AddLabel(*snpanel, {"sn4d", 240, 40, 50, kRight, "sn4d"}, Sizing::Fixed));
    sn3d = OnButtonFace(AddLabel(*snpanel, {"sn3d", 152, 40, 50, kRight, "sn3d"}, Sizing::Fixed));
    sn2d = OnButtonFace(AddLabel(*snpanel, {"sn2d", 88, 40, 50, kRight, "sn2d"}, Sizing::Fixed));
    sn1d = OnButtonFace(AddLabel(*snpanel, {"sn1d", 8, 40, 50, kRight, "sn1d"}, Sizing::Fixed));
    sn1 = OnButtonFace(AddLabel(*snpanel, {"sn1", 8, 20, 50, kRight, "sn1"}, Sizing::Fixed));

    // Read as seen: the caption, the bytes in binary, then in decimal, each row from byte 1.
    snpanel->SetReadingOrder({masklabel, sn1, sn2, sn3, sn4, sn1d, sn2d, sn3d, sn4d});

    // Each byte of the mask by its place under the panel's caption; the decimal bytes are among
    // the results read out once a change has settled, as one dotted mask.
    maskResult_ = {masklabel->Caption(), "."};
    TLabel* const bytes[][2] = {{sn1, sn1d}, {sn2, sn2d}, {sn3, sn3d}, {sn4, sn4d}};
    for (int i = 0; i < 4; ++i) {
        const std::string place = NC_("Snform", "byte ") + std::to_string(i + 1);
        masklabel->Describe(*bytes[i][0], place + NC_("Snform", " in binary"));
        masklabel->Describe(*bytes[i][1], place + NC_("Snform", " in decimal"));
        bytes[i][1]->SetMainResult(true);
        bytes[i][1]->SetResultGroup(&maskResult_);
    }
}

void TSnform::LoadStatusPanel() {
    Status = &Add<TPanel>("Status");
    Status->SetBounds(16, 216, 321, 129);
    totalsubnets = AddLabel(*Status, {"totalsubnets", 8, 8, 57, kLeft, "totalsubnets"});
    usablesubnets = AddLabel(*Status, {"usablesubnets", 8, 24, 68, kLeft, "usablesubnets"});
    totalhosts = AddLabel(*Status, {"totalhosts", 8, 40, 45, kLeft, "totalhosts"});
    usablehosts = AddLabel(*Status, {"usablehosts", 8, 56, 56, kLeft, "usablehosts"});
    totalusablehosts = AddLabel(*Status, {"totalusablehosts", 8, 72, 76, kLeft, "totalusablehosts"});
    thissubnet = OnButtonFace(AddLabel(*Status, {"thissubnet", 8, 88, 48, kLeft, "thissubnet"}));
    thishost = Opaque(AddLabel(*Status, {"thishost", 8, 104, 36, kLeft, "thishost"}));
    totalsubnetsno = AddLabel(*Status, {"totalsubnetsno", 150, 8, 55, kRight, "xxxxxxxxxxx"});
    useablesubnetsno = AddLabel(*Status, {"useablesubnetsno", 150, 24, 55, kRight, "xxxxxxxxxxx"});
    totalhostsno = AddLabel(*Status, {"totalhostsno", 150, 40, 55, kRight, "xxxxxxxxxxx"});
    usablehostsno = AddLabel(*Status, {"usablehostsno", 150, 56, 55, kRight, "xxxxxxxxxxx"});
    totalusablehostsno = AddLabel(*Status, {"totalusablehostsno", 150, 72, 55, kRight, "xxxxxxxxxxx"});

    // Each count is named by its caption to its left, and read out with this subnet and host
    // once a change has settled: all five once one of them has changed.
    const std::pair<TLabel*, TLabel*> counts[] = {{totalsubnets, totalsubnetsno},
                                                  {usablesubnets, useablesubnetsno},
                                                  {totalhosts, totalhostsno},
                                                  {usablehosts, usablehostsno},
                                                  {totalusablehosts, totalusablehostsno}};
    for (const auto& [caption, figure] : counts) {
        caption->Describe(*figure);
        figure->SetMainResult(true);
        figure->SetResultGroup(&countResults_);
    }
    // Each caption with its count, then this subnet and this host.
    Status->SetReadingOrder({totalsubnets, totalsubnetsno, usablesubnets, useablesubnetsno, totalhosts, totalhostsno,
                             usablehosts, usablehostsno, totalusablehosts, totalusablehostsno});
    thissubnet->SetMainResult(true);
    thishost->SetMainResult(true);
}

void TSnform::LoadMenu() {
    MainMenu1 = &CreateMenu("MainMenu1");
    File1 = &MainMenu1->Items().Add("File1", NC_("Snform", "File"));
    Practice1 = &File1->Add("Practice1", std::string(practice::texts::Translated(practice::texts::kPractice)));
    Exit1 = &File1->Add("Exit1", NC_("Snform", "Exit"));
    Help1 = &MainMenu1->Items().Add("Help1", NC_("Snform", "Help"));
    SubnetCalculator1 = &Help1->Add("SubnetCalculator1", NC_("Snform", "Subnet Calculator"));
    About1 = &Help1->Add("About1", NC_("Snform", "About"));
}

void TSnform::AttachHandlers() {
    OnCreate = Handler(this, &TSnform::FormCreate);
    OnResize = Handler(this, &TSnform::FormResize);
    OnPaint = Handler(this, &TSnform::FormPaint);
    FirstOctet->OnChange = Handler(this, &TSnform::FirstOctetChange);
    SecondOctet->OnChange = Handler(this, &TSnform::SecondOctetChange);
    thirdoctet->OnChange = Handler(this, &TSnform::thirdoctetChange);
    FourthOctet->OnChange = Handler(this, &TSnform::FourthOctetChange);
    ClassSelect->OnClick = Handler(this, &TSnform::ClassSelectClick);
    BorrowedBits->OnChange = Handler(this, &TSnform::BorrowedBitsChange);
    Subnetted->OnClick = Handler(this, &TSnform::SubnettedClick);
    Practice1->OnClick = Handler(this, &TSnform::Practice1Click);
    Exit1->OnClick = Handler(this, &TSnform::Exit1Click);
    Practice = std::make_unique<TSliderPractice>(*this);
    CheckButton->OnClick = [this](TObject&) { Practice->Check(); };
    ShowAnswerButton->OnClick = [this](TObject&) { Practice->ShowAnswer(); };
    NextButton->OnClick = [this](TObject&) { Practice->Next(); };
    StopButton->OnClick = [this](TObject&) { Practice->Stop(); };
    SubnetCalculator1->OnClick = Handler(this, &TSnform::SubnetCalculator1Click);
    About1->OnClick = Handler(this, &TSnform::About1Click);
}
