#pragma once
// The main window of the tabbed calculator: the network address and its class, the counts
// and the mask, the split of a host address, and the list of one subnet's addresses.

#include <cstdint>
#include <string>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/Splitter.h"
#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"

using controls::TButton;
using controls::TEdit;
using controls::TLabel;
using controls::TObject;
using controls::TPanel;
using controls::TSpinEdit;
using controls::TSplitter;
using controls::TStringGrid;
using controls::TTabbedNotebook;

struct NetworkClass;

// The two texts of the status line above the subnet list.
inline constexpr const char* kDetailsCaption = "Subnet details based on settings in main tab.";
inline constexpr const char* kNoSubnetsCaption = "No subnets to display or subnet choice set at 0.";

class TSubnetForm : public controls::TForm {
public:
    explicit TSubnetForm(controls::TApplication& application);

    // The window's own handlers.
    void FormShow(TObject& Sender);
    void Initialize();
    void ExitButtonClick(TObject& Sender);
    void AboutButtonClick(TObject& Sender);

    // The network address.
    void DetermineNetworkClass(TSpinEdit& spin, char& letter);
    void CheckIPSpinEditValue(TSpinEdit& spin);
    void ProcessNetworkIPChange();
    void ShowIPInBinary(int o1, int o2, int o3, int o4, TEdit& edit);
    void IPSpinEdit1Change(TObject& Sender);
    void IPSpinEdit2Change(TObject& Sender);
    void IPSpinEdit3Change(TObject& Sender);
    void IPSpinEdit4Change(TObject& Sender);

    // The counts and the mask.
    void SubnetBitsSpinEditChange(TObject& Sender);
    void DetermineSubnetMaskInBinary();
    void ConvertBinaryIPToDecimalAndDisplay(TEdit& source, TEdit& destination);

    // The host address.
    void MakeHostIPCorrespondToNetworkIP();
    void Check2ndIPBlock();
    void Check3rdIPBlock();
    void Check4thIPBlock();
    void ApplySubnetMaskToIP(TEdit& mask, TEdit& address, TEdit& networkPortion, TEdit& hostPortion);
    void ProcessHostIPChange();
    void HostSpinEdit1Change(TObject& Sender);
    void HostSpinEdit2Change(TObject& Sender);
    void HostSpinEdit3Change(TObject& Sender);
    void HostSpinEdit4Change(TObject& Sender);

    // The subnet details page.
    void ClearSubnetStringGrid();
    void ShowSubnetDetails();
    void SelectASubnetSpinEditChange(TObject& Sender);
    void TabbedNotebook1Change(TObject& Sender, int NewTab, bool& AllowChange);

    // The controls, named as in the window description.
    TPanel* Panel1;
    TButton* ExitButton;
    TButton* AboutButton;
    TSplitter* Splitter2;
    TTabbedNotebook* TabbedNotebook1;

    TPanel* Panel2;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21,
        *Label22, *Label23, *Label24;
    TEdit* NetworkClassEdit;
    TEdit* NetworkIPInBinaryEdit;
    TEdit* SubnetBitsAvailableEdit;
    TSpinEdit* SubnetBitsSpinEdit;
    TEdit* SubnetMaskEdit;
    TEdit* SubnetMaskInBinaryEdit;
    TEdit* NumberOfHostsPerSubnetEdit;
    TEdit* NumberOfSubnetsEdit;
    TEdit* UseableSubnetsEdit;
    TEdit* UseableHostsEdit;
    TSpinEdit *IPSpinEdit1, *IPSpinEdit2, *IPSpinEdit3, *IPSpinEdit4;
    TSpinEdit *HostSpinEdit1, *HostSpinEdit2, *HostSpinEdit3, *HostSpinEdit4;
    TEdit* HostIPinBinaryEdit;
    TEdit* HostNetworkPortionInBinaryEdit;
    TEdit* HostHostPortionInBinaryEdit;
    TEdit* HostNetworkPortionInDecimalEdit;
    TEdit* HostHostPortionInDecimalEdit;

    TLabel* SubnetDetailsTopLabel;
    TPanel* Panel3;
    TLabel* Label25;
    TSpinEdit* SelectASubnetSpinEdit;
    TLabel* Label26;
    TStringGrid* SubnetStringGrid;

private:
    void LoadMainWindow();
    void LoadMainPage(controls::TTabPage& page);
    void LoadDetailsPage(controls::TTabPage& page);
    void AttachHandlers();
    // The class of the network address, from its first octet.
    const NetworkClass& NetworkClassOfAddress();
    // The network octets, each cut to 8 bits, as one 32-bit address.
    std::uint32_t NetworkAddress() const;
};

extern TSubnetForm* SubnetForm;

// Plain routines of the unit.
std::string ConvertByteToBinaryString(int value);
void IncrementIPAddress(std::uint8_t& o1, std::uint8_t& o2, std::uint8_t& o3, std::uint8_t& o4);
void BuildAddressStrings(std::uint8_t o1, std::uint8_t o2, std::uint8_t o3, std::uint8_t o4, std::string& dotted,
                         std::string& binary);
