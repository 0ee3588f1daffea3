#pragma once
// The main window of the tabbed calculator: the network address and its class, the counts
// and the mask, the split of a host address, and the list of one subnet's addresses.

#include <cstdint>
#include <memory>
#include <string>

#include "controls/AddressGroup.h"
#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/Splitter.h"
#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"
#include "controls/Translation.h"

struct NetworkClass;
class TSubnetPractice;

// The two texts of the status line above the subnet list, translated where shown.
inline constexpr const char* kDetailsCaption = NC_NOOP("SubnetForm", "Subnet details based on settings in main tab.");
inline constexpr const char* kNoSubnetsCaption = NC_NOOP("SubnetForm", "No subnets to display or subnet choice set at 0.");

class TSubnetForm : public controls::TForm {
public:
    explicit TSubnetForm(controls::TApplication& application);
    ~TSubnetForm() override;

    // The window's own handlers.
    void FormShow(controls::TObject& Sender);
    void Initialize();
    void ExitButtonClick(controls::TObject& Sender);
    void AboutButtonClick(controls::TObject& Sender);

    // The network address.
    void DetermineNetworkClass(controls::TSpinEdit& spin, char& letter);
    void CheckIPSpinEditValue(controls::TSpinEdit& spin);
    void ProcessNetworkIPChange();
    void ShowIPInBinary(int o1, int o2, int o3, int o4, controls::TEdit& edit);
    void IPSpinEdit1Change(controls::TObject& Sender);
    void IPSpinEdit2Change(controls::TObject& Sender);
    void IPSpinEdit3Change(controls::TObject& Sender);
    void IPSpinEdit4Change(controls::TObject& Sender);

    // The counts and the mask.
    void SubnetBitsSpinEditChange(controls::TObject& Sender);
    void DetermineSubnetMaskInBinary();
    void ConvertBinaryIPToDecimalAndDisplay(controls::TEdit& source, controls::TEdit& destination);

    // The host address.
    void MakeHostIPCorrespondToNetworkIP();
    void Check2ndIPBlock();
    void Check3rdIPBlock();
    void Check4thIPBlock();
    void ApplySubnetMaskToIP(controls::TEdit& mask, controls::TEdit& address, controls::TEdit& networkPortion,
                             controls::TEdit& hostPortion);
    void ProcessHostIPChange();
    void HostSpinEdit1Change(controls::TObject& Sender);
    void HostSpinEdit2Change(controls::TObject& Sender);
    void HostSpinEdit3Change(controls::TObject& Sender);
    void HostSpinEdit4Change(controls::TObject& Sender);
    // The octet of the network's address that MakeHostIPCorrespondToNetworkIP copies into the
    // host's octet (0 to 3) under the class of the address, which that host octet so follows;
    // none for an octet the host chooses.
    controls::TSpinEdit* NetworkOctetCopiedInto(int hostOctet);

    // Addresses as people enter them: each address's four octets are a group, and a network
    // address pasted as "a.b.c.d/n" also sets the subnet bits that n means for its class.
    void PrefixLengthPasted(int prefixLength);

    // The subnet details page.
    void ClearSubnetStringGrid();
    void ShowSubnetDetails();
    void SelectASubnetSpinEditChange(controls::TObject& Sender);
    void TabbedNotebook1Change(controls::TObject& Sender, int NewTab, bool& AllowChange);

    // The controls, named as in the window description.
    controls::TPanel* Panel1;
    controls::TButton* ExitButton;
    controls::TButton* AboutButton;
    // Practice's controls in the bar, hidden until practice starts (PracticeMode.h).
    controls::TButton *PracticeButton, *CheckButton, *ShowAnswerButton, *NextButton, *StopButton;
    controls::TLabel* ScoreLabel;
    controls::TSplitter* Splitter2;
    controls::TTabbedNotebook* TabbedNotebook1;

    controls::TPanel* Panel2;
    controls::TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21,
        *Label22, *Label23, *Label24;
    controls::TEdit* NetworkClassEdit;
    controls::TEdit* NetworkIPInBinaryEdit;
    controls::TEdit* SubnetBitsAvailableEdit;
    controls::TSpinEdit* SubnetBitsSpinEdit;
    controls::TEdit* SubnetMaskEdit;
    controls::TEdit* SubnetMaskInBinaryEdit;
    controls::TEdit* NumberOfHostsPerSubnetEdit;
    controls::TEdit* NumberOfSubnetsEdit;
    controls::TEdit* UseableSubnetsEdit;
    controls::TEdit* UseableHostsEdit;
    controls::TSpinEdit *IPSpinEdit1, *IPSpinEdit2, *IPSpinEdit3, *IPSpinEdit4;
    controls::TSpinEdit *HostSpinEdit1, *HostSpinEdit2, *HostSpinEdit3, *HostSpinEdit4;
    controls::TEdit* HostIPinBinaryEdit;
    controls::TEdit* HostNetworkPortionInBinaryEdit;
    controls::TEdit* HostHostPortionInBinaryEdit;
    controls::TEdit* HostNetworkPortionInDecimalEdit;
    controls::TEdit* HostHostPortionInDecimalEdit;

    controls::TLabel* SubnetDetailsTopLabel;
    controls::TPanel* Panel3;
    controls::TLabel* Label25;
    controls::TSpinEdit* SelectASubnetSpinEdit;
    controls::TLabel* Label26;
    controls::TStringGrid* SubnetStringGrid;

    std::unique_ptr<controls::TAddressGroup> NetworkIPGroup, HostIPGroup;
    std::unique_ptr<TSubnetPractice> Practice;

private:
    void LoadMainWindow();
    void LoadPracticeBar();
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
