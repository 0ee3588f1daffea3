// The main window as designed: every control with its place, size, font, colour and
// design-time value. Handlers are attached only after everything is loaded, so loading
// raises none of them.

#include <initializer_list>
#include <string>

#include "Main.h"
#include "controls/Translation.h"
#include "PracticeMode.h"
#include "Pictures.h"
#include "practice/Texts.h"

using namespace controls;

namespace {

const TFont kSans13{.Name = "MS Sans Serif", .Height = -13};
const TFont kSans16{.Name = "MS Sans Serif", .Height = -16};
const TFont kSans32{.Name = "MS Sans Serif", .Height = -32};
const TFont kDot{.Name = "MS Sans Serif", .Height = -32, .Bold = true};
const TFont kCourier13{.Name = "Courier New", .Height = -13};

// The label is created inside its parent; the returned address is for the form's field and is
// never deleted here. Callers that need the given width and height to last pass false for
// autoSize.
TLabel* AddLabel(TWinControl& parent, const char* name, TRect r, const char* caption, bool autoSize = true) {
    auto& label = parent.Add<TLabel>(name);
    label.SetBounds(r.Left, r.Top, r.Width, r.Height);
    label.SetCaption(caption);
    // Sized to the caption in the font at hand, as designed, so no text is cut off.
    label.SetAutoSize(autoSize);
    return &label;
}

// The dots between the octets of an address: red bars of a fixed size.
TLabel* AddDot(TWinControl& parent, const char* name, int left, int top) {
    // Autosize is off because the bar, not the "." in it, sets the size; sized to its caption it
    // would no longer fill the gap between two octets.
    TLabel* dot = AddLabel(parent, name, {left, top, 11, 37}, ".", false);
    dot->SetTransparent(false);
    dot->SetColor(clRed);
    dot->SetFont(kDot);
    return dot;
}

// A read-only output, showing its name until start-up writes it.
TEdit* AddOutput(TWinControl& parent, const char* name, TRect r, const TFont* font = nullptr) {
    // A null font leaves the edit with the font it has from its creation. The outputs that show
    // addresses or bits pass Courier New, whose equal character widths keep the digits in columns.
    auto& edit = parent.Add<TEdit>(name);
    edit.SetBounds(r.Left, r.Top, r.Width, r.Height);
    edit.SetReadOnly(true);
    edit.SetColor(clSilver);
    if (font) edit.SetFont(*font);
    edit.SetText(name);
    return &edit;
}

// The caption over an address names its four octets, each by its place in it. An octet's
// on-screen keyboard has "." beside the digits, to type an address as it is written.
void DescribeOctets(TLabel& label, std::initializer_list<TSpinEdit*> octets) {
    int place = 0;
    for (TSpinEdit* octet : octets) {
        label.Describe(*octet, std::string(NC_("SubnetForm", "octet")) + " " + std::to_string(++place));
        octet->SetInputKind(TInputKind::ikDecimal);
    }
}

// The limits go in before the value, so that the value is set under the range it belongs to and
// not under whatever range a new spin edit starts with.
TSpinEdit* AddSpin(TWinControl& parent, const char* name, TRect r, int min, int max, int value) {
    auto& spin = parent.Add<TSpinEdit>(name);
    spin.SetBounds(r.Left, r.Top, r.Width, r.Height);
    spin.SetFont(kSans16);
    spin.SetMinValue(min);
    spin.SetMaxValue(max);
    spin.SetValue(value);
    return &spin;
}

}  // namespace

// Null until the code that creates the window stores its address here; the constructor does not do
// it.
TSubnetForm* SubnetForm = nullptr;

// The order matters: the control pointers have no value until the loading assigns them. With
// handlers attached earlier, setting SubnetBitsSpinEdit to 1 could run SubnetBitsSpinEditChange,
// which writes to NumberOfSubnetsEdit and SelectASubnetSpinEdit, both created later.
TSubnetForm::TSubnetForm(TApplication& application) : TForm("SubnetForm", application) {
    LoadMainWindow();
    AttachHandlers();
}

TSubnetForm::~TSubnetForm() = default;

void TSubnetForm::LoadMainWindow() {
    SetCaption(NC_("SubnetForm", "Subnet Calculator"));
    SetBounds(186, 166, 638, 470);
    SetPosition(TPosition::poDesktopCenter);
    SetColor(clAqua);
    SetFont(kSans13);
    SetIcon(ProgramIconPicture());

    Panel1 = &Add<TPanel>("Panel1");
    Panel1->SetBounds(0, 0, ClientWidth(), 49);
    Panel1->SetColor(clYellow);
    Panel1->SetBevel(TBevelCut::bvRaised, TBevelCut::bvRaised, 3);
    Panel1->SetAlign(TAlign::alTop);
    // Exit comes first in the focus order of the panel.
    ExitButton = &Panel1->Add<TButton>("ExitButton");
    ExitButton->SetBounds(540, 4, 87, 37);
    ExitButton->SetCaption(NC_("SubnetForm", "Exit"));
    ExitButton->SetFont(kSans32);
    AboutButton = &Panel1->Add<TButton>("AboutButton");
    AboutButton->SetBounds(4, 4, 81, 33);
    AboutButton->SetCaption(NC_("SubnetForm", "About"));
    AboutButton->SetFont(kSans16);
    LoadPracticeBar();
    // Read as seen, About at the left first.
    Panel1->SetReadingOrder({AboutButton, PracticeButton, CheckButton, ShowAnswerButton, NextButton, StopButton,
                             ScoreLabel, ExitButton});

    Splitter2 = &Add<TSplitter>("Splitter2");
    Splitter2->SetBounds(0, 49, 3, 394);
    Splitter2->SetAlign(TAlign::alLeft);

    TabbedNotebook1 = &Add<TTabbedNotebook>("TabbedNotebook1");
    TabbedNotebook1->SetBounds(3, 49, 627, 394);
    TabbedNotebook1->SetTabFont({.Name = "MS Sans Serif", .Height = -11, .Color = clBtnText});
    LoadMainPage(TabbedNotebook1->AddPage("MainPage", NC_("SubnetForm", "Main")));
    LoadDetailsPage(TabbedNotebook1->AddPage("DetailsPage", NC_("SubnetForm", "Subnet Details")));
    TabbedNotebook1->SetPageIndex(1);
    TabbedNotebook1->SetAlign(TAlign::alClient);
}

// Between About and Exit, where the bar has room: Practice, and in its place while practising
// Check, Show answer, Next, Stop and the score, hidden until practice starts.
void TSubnetForm::LoadPracticeBar() {
    const auto addButton = [this](const char* name, TRect r, std::string_view caption, bool visible) {
        auto& button = Panel1->Add<TButton>(name);
        button.SetBounds(r.Left, r.Top, r.Width, r.Height);
        button.SetCaption(std::string(practice::texts::Translated(caption)));
        button.SetFont(kSans16);
        button.SetVisible(visible);
        return &button;
    };
    PracticeButton = addButton("PracticeButton", {92, 4, 81, 33}, practice::texts::kPractice, true);
    CheckButton = addButton("CheckButton", {92, 4, 65, 33}, practice::texts::kCheck, false);
    ShowAnswerButton = addButton("ShowAnswerButton", {161, 4, 105, 33}, practice::texts::kShowAnswer, false);
    NextButton = addButton("NextButton", {270, 4, 57, 33}, practice::texts::kNext, false);
    StopButton = addButton("StopButton", {331, 4, 57, 33}, practice::texts::kStop, false);
    ScoreLabel = AddLabel(*Panel1, "ScoreLabel", {396, 12, 136, 20}, "", false);
    ScoreLabel->SetFont(kSans16);
    ScoreLabel->SetVisible(false);
}

void TSubnetForm::LoadMainPage(TTabPage& page) {
    Panel2 = &page.Add<TPanel>("Panel2");
    Panel2->SetBevel(TBevelCut::bvLowered, TBevelCut::bvRaised, 3);
    Panel2->SetAlign(TAlign::alClient);
    TPanel& p = *Panel2;

    Label1 = AddLabel(p, "Label1", {16, 8, 130, 16}, NC_("SubnetForm", "Network IP in Decimal"));
    Label2 = AddLabel(p, "Label2", {48, 80, 86, 16}, NC_("SubnetForm", "Network Class"));
    Label3 = AddLabel(p, "Label3", {308, 16, 118, 16}, NC_("SubnetForm", "Network IP in Binary"));
    Label7 = AddLabel(p, "Label7", {24, 112, 177, 16}, NC_("SubnetForm", "Bits availabe for Subnet Mask"));
    Label8 = AddLabel(p, "Label8", {24, 140, 108, 16}, NC_("SubnetForm", "Use this many bits"));
    Label10 = AddLabel(p, "Label10", {4, 228, 81, 16}, NC_("SubnetForm", "Subnet Mask "));
    Label9 = AddLabel(p, "Label9", {288, 224, 132, 16}, NC_("SubnetForm", "Subnet Mask in Binary"));
    Label12 = AddLabel(p, "Label12", {288, 116, 103, 16}, NC_("SubnetForm", "Hosts per Subnet"));
    Label11 = AddLabel(p, "Label11", {288, 72, 83, 16}, NC_("SubnetForm", "Total Subnets"));
    Label14 = AddLabel(p, "Label14", {396, 56, 107, 16}, NC_("SubnetForm", "Useable Subnets "));
    Label15 = AddLabel(p, "Label15", {396, 116, 90, 16}, NC_("SubnetForm", "Useable Hosts"));
    Label13 = AddLabel(p, "Label13", {396, 72, 128, 16}, NC_("SubnetForm", "Can't use first and last"));
    Label4 = AddDot(p, "Label4", 64, 24);
    Label5 = AddDot(p, "Label5", 132, 24);
    Label6 = AddDot(p, "Label6", 200, 24);
    Label16 = AddDot(p, "Label16", 60, 188);
    Label17 = AddDot(p, "Label17", 128, 188);
    Label18 = AddDot(p, "Label18", 196, 188);
    Label19 = AddLabel(p, "Label19", {4, 176, 163, 16}, NC_("SubnetForm", "Host IP Address to process"));
    Label21 = AddLabel(p, "Label21", {288, 184, 97, 16}, NC_("SubnetForm", "Host IP in Binary"));
    Label20 = AddLabel(p, "Label20", {284, 264, 148, 16}, NC_("SubnetForm", "Network Portion in Binary"));
    Label22 = AddLabel(p, "Label22", {284, 304, 127, 16}, NC_("SubnetForm", "Host Portion in Binary"));
    Label23 = AddLabel(p, "Label23", {4, 268, 94, 16}, NC_("SubnetForm", "Network Portion"));
    Label24 = AddLabel(p, "Label24", {4, 308, 73, 16}, NC_("SubnetForm", "Host Portion"));

    // Inputs and outputs in the focus order of the page.
    NetworkClassEdit = AddOutput(p, "NetworkClassEdit", {136, 68, 41, 45}, &kSans32);
    NetworkIPInBinaryEdit = AddOutput(p, "NetworkIPInBinaryEdit", {308, 32, 300, 24}, &kCourier13);
    SubnetBitsAvailableEdit = AddOutput(p, "SubnetBitsAvailableEdit", {204, 108, 37, 24});
    SubnetBitsSpinEdit = AddSpin(p, "SubnetBitsSpinEdit", {136, 136, 57, 30}, 0, 32, 1);
    SubnetMaskEdit = AddOutput(p, "SubnetMaskEdit", {4, 243, 205, 24}, &kCourier13);
    SubnetMaskInBinaryEdit = AddOutput(p, "SubnetMaskInBinaryEdit", {284, 239, 300, 24}, &kCourier13);
    NumberOfHostsPerSubnetEdit = AddOutput(p, "NumberOfHostsPerSubnetEdit", {288, 132, 93, 24});
    NumberOfSubnetsEdit = AddOutput(p, "NumberOfSubnetsEdit", {288, 88, 93, 24});
    UseableSubnetsEdit = AddOutput(p, "UseableSubnetsEdit", {396, 88, 105, 24});
    UseableHostsEdit = AddOutput(p, "UseableHostsEdit", {396, 132, 93, 24});
    IPSpinEdit1 = AddSpin(p, "IPSpinEdit1", {8, 28, 57, 30}, 1, 255, 1);
    IPSpinEdit2 = AddSpin(p, "IPSpinEdit2", {76, 28, 57, 30}, 0, 255, 1);
    IPSpinEdit3 = AddSpin(p, "IPSpinEdit3", {144, 28, 57, 30}, 0, 255, 1);
    IPSpinEdit4 = AddSpin(p, "IPSpinEdit4", {208, 28, 57, 30}, 0, 255, 1);
    HostSpinEdit1 = AddSpin(p, "HostSpinEdit1", {4, 192, 57, 30}, 1, 255, 1);
    HostSpinEdit2 = AddSpin(p, "HostSpinEdit2", {72, 192, 57, 30}, 0, 255, 1);
    HostSpinEdit3 = AddSpin(p, "HostSpinEdit3", {140, 192, 57, 30}, 0, 255, 1);
    HostSpinEdit4 = AddSpin(p, "HostSpinEdit4", {204, 192, 57, 30}, 0, 255, 1);
    HostIPinBinaryEdit = AddOutput(p, "HostIPinBinaryEdit", {284, 199, 300, 24}, &kCourier13);
    HostNetworkPortionInBinaryEdit = AddOutput(p, "HostNetworkPortionInBinaryEdit", {284, 279, 300, 24}, &kCourier13);
    HostHostPortionInBinaryEdit = AddOutput(p, "HostHostPortionInBinaryEdit", {284, 319, 300, 24}, &kCourier13);
    HostNetworkPortionInDecimalEdit = AddOutput(p, "HostNetworkPortionInDecimalEdit", {4, 283, 173, 24}, &kCourier13);
    HostHostPortionInDecimalEdit = AddOutput(p, "HostHostPortionInDecimalEdit", {4, 321, 173, 24}, &kCourier13);

    // The label beside each input and output names it for a screen reader too; one label
    // names all four octets of an address, each by its place.
    Label2->Describe(*NetworkClassEdit);
    Label3->Describe(*NetworkIPInBinaryEdit);
    Label7->Describe(*SubnetBitsAvailableEdit);
    Label8->Describe(*SubnetBitsSpinEdit);
    Label10->Describe(*SubnetMaskEdit);
    Label9->Describe(*SubnetMaskInBinaryEdit);
    Label12->Describe(*NumberOfHostsPerSubnetEdit);
    Label11->Describe(*NumberOfSubnetsEdit);
    Label14->Describe(*UseableSubnetsEdit);
    Label15->Describe(*UseableHostsEdit);
    DescribeOctets(*Label1, {IPSpinEdit1, IPSpinEdit2, IPSpinEdit3, IPSpinEdit4});
    DescribeOctets(*Label19, {HostSpinEdit1, HostSpinEdit2, HostSpinEdit3, HostSpinEdit4});
    // A host octet that the class copies from the network's follows it, and a screen reader
    // hears so when a key there changes nothing.
    TSpinEdit* const copied[] = {HostSpinEdit1, HostSpinEdit2, HostSpinEdit3};
    for (int octet = 0; octet < 3; ++octet)
        copied[octet]->SetFollows([this, octet] { return NetworkOctetCopiedInto(octet); });
    Label21->Describe(*HostIPinBinaryEdit);
    Label20->Describe(*HostNetworkPortionInBinaryEdit);
    Label22->Describe(*HostHostPortionInBinaryEdit);
    Label23->Describe(*HostNetworkPortionInDecimalEdit);
    Label24->Describe(*HostHostPortionInDecimalEdit);

    // The order a reader goes through the page, which a narrow layout shows down the screen:
    // each caption just before what it describes, the dots between the octets, and the groups
    // as the work goes: the network address, its class and subnet bits, the counts, the mask
    // and the host's split, then the host address and the binary forms. The design added the
    // captions apart from their fields; its order stays the focus order.
    p.SetReadingOrder({Label1, IPSpinEdit1, Label4, IPSpinEdit2, Label5, IPSpinEdit3, Label6, IPSpinEdit4,
                       Label3, NetworkIPInBinaryEdit,
                       Label2, NetworkClassEdit, Label7, SubnetBitsAvailableEdit,
                       Label8, SubnetBitsSpinEdit,
                       Label11, NumberOfSubnetsEdit, Label14, UseableSubnetsEdit, Label13,
                       Label12, NumberOfHostsPerSubnetEdit, Label15, UseableHostsEdit,
                       Label10, SubnetMaskEdit,
                       Label23, HostNetworkPortionInDecimalEdit,
                       Label24, HostHostPortionInDecimalEdit,
                       Label19, HostSpinEdit1, Label16, HostSpinEdit2, Label17, HostSpinEdit3, Label18, HostSpinEdit4,
                       Label21, HostIPinBinaryEdit,
                       Label9, SubnetMaskInBinaryEdit,
                       Label20, HostNetworkPortionInBinaryEdit,
                       Label22, HostHostPortionInBinaryEdit});

    // What the page reads out once a change has settled: the class, the mask, the counts and
    // the host's split.
    for (TEdit* result : {NetworkClassEdit, SubnetMaskEdit, NumberOfHostsPerSubnetEdit, NumberOfSubnetsEdit,
                          UseableSubnetsEdit, UseableHostsEdit, HostNetworkPortionInDecimalEdit,
                          HostHostPortionInDecimalEdit})
        result->SetMainResult(true);
}

void TSubnetForm::LoadDetailsPage(TTabPage& page) {
    SubnetDetailsTopLabel = AddLabel(page, "SubnetDetailsTopLabel", {0, 0, 619, 16}, "SubnetDetailsTopLabel", false);
    SubnetDetailsTopLabel->SetAlignment(TAlignment::taCenter);
    SubnetDetailsTopLabel->SetTransparent(false);
    SubnetDetailsTopLabel->SetColor(clRed);
    SubnetDetailsTopLabel->SetAlign(TAlign::alTop);

    // The grid comes first in the focus order of the page, the panel below the label second.
    SubnetStringGrid = &page.Add<TStringGrid>("SubnetStringGrid");
    SubnetStringGrid->SetBounds(0, 53, 619, 310);
    SubnetStringGrid->SetFixedCols(0);
    SubnetStringGrid->SetFont({.Name = "Courier New", .Height = -11});
    SubnetStringGrid->SetAlign(TAlign::alClient);

    Panel3 = &page.Add<TPanel>("Panel3");
    Panel3->SetBounds(0, 16, 619, 37);
    Panel3->SetColor(clRed);
    Panel3->SetAlign(TAlign::alTop);
    Label25 = AddLabel(*Panel3, "Label25", {8, 9, 81, 16}, NC_("SubnetForm", "Select subnet"));
    // Equal limits at design: loading keeps the value 0 as it is.
    SelectASubnetSpinEdit = AddSpin(*Panel3, "SelectASubnetSpinEdit", {92, 4, 85, 30}, 1, 1, 0);
    Label26 = AddLabel(*Panel3, "Label26", {192, 8, 422, 16},
                       NC_("SubnetForm", "If the number of hosts is > 256, then only the first 256 hosts are displayed."));
    Label26->SetTransparent(false);
    Label26->SetColor(clGray);

    // For a screen reader: the red heading names the grid, whatever start-up writes into it.
    SubnetDetailsTopLabel->Describe(*SubnetStringGrid);
    Label25->Describe(*SelectASubnetSpinEdit);
    // Read as seen: the heading, the choice of subnet under it, then the list.
    page.SetReadingOrder({SubnetDetailsTopLabel, Panel3, SubnetStringGrid});
}

void TSubnetForm::AttachHandlers() {
    OnShow = Handler(this, &TSubnetForm::FormShow);
    ExitButton->OnClick = Handler(this, &TSubnetForm::ExitButtonClick);
    AboutButton->OnClick = Handler(this, &TSubnetForm::AboutButtonClick);
    TabbedNotebook1->OnChange = Handler(this, &TSubnetForm::TabbedNotebook1Change);
    IPSpinEdit1->OnChange = Handler(this, &TSubnetForm::IPSpinEdit1Change);
    IPSpinEdit2->OnChange = Handler(this, &TSubnetForm::IPSpinEdit2Change);
    IPSpinEdit3->OnChange = Handler(this, &TSubnetForm::IPSpinEdit3Change);
    IPSpinEdit4->OnChange = Handler(this, &TSubnetForm::IPSpinEdit4Change);
    SubnetBitsSpinEdit->OnChange = Handler(this, &TSubnetForm::SubnetBitsSpinEditChange);
    HostSpinEdit1->OnChange = Handler(this, &TSubnetForm::HostSpinEdit1Change);
    HostSpinEdit2->OnChange = Handler(this, &TSubnetForm::HostSpinEdit2Change);
    HostSpinEdit3->OnChange = Handler(this, &TSubnetForm::HostSpinEdit3Change);
    HostSpinEdit4->OnChange = Handler(this, &TSubnetForm::HostSpinEdit4Change);
    SelectASubnetSpinEdit->OnChange = Handler(this, &TSubnetForm::SelectASubnetSpinEditChange);
    NetworkIPGroup = std::make_unique<TAddressGroup>(
        TAddressGroup::Octets{IPSpinEdit1, IPSpinEdit2, IPSpinEdit3, IPSpinEdit4});
    HostIPGroup = std::make_unique<TAddressGroup>(
        TAddressGroup::Octets{HostSpinEdit1, HostSpinEdit2, HostSpinEdit3, HostSpinEdit4});
    NetworkIPGroup->OnPrefixLength = [this](int n) { PrefixLengthPasted(n); };
    // Last: practice wraps the inputs' handlers.
    Practice = std::make_unique<TSubnetPractice>(*this);
    PracticeButton->OnClick = [this](TObject&) { Practice->StartNew(); };
    CheckButton->OnClick = [this](TObject&) { Practice->Check(); };
    ShowAnswerButton->OnClick = [this](TObject&) { Practice->ShowAnswer(); };
    NextButton->OnClick = [this](TObject&) { Practice->Next(); };
    StopButton->OnClick = [this](TObject&) { Practice->Stop(); };
}
