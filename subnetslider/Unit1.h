#pragma once
// The main window of the slider calculator, and the plain routines of its unit, which reach
// the window through Snform.

#include <cstdint>
#include <memory>
#include <string>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Label.h"
#include "controls/Menu.h"
#include "controls/Panel.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"

class TSliderPractice;

class TSnform : public controls::TForm {
public:
    explicit TSnform(controls::TApplication& application);
    ~TSnform() override;

    // The window's own handlers.
    void FormCreate(controls::TObject& Sender);
    void FormResize(controls::TObject& Sender);
    void FormPaint(controls::TObject& Sender);

    // The octets.
    void FirstOctetChange(controls::TObject& Sender);
    void SecondOctetChange(controls::TObject& Sender);
    void thirdoctetChange(controls::TObject& Sender);
    void FourthOctetChange(controls::TObject& Sender);

    // Class, borrowed bits and subnetting.
    void ClassSelectClick(controls::TObject& Sender);
    void BorrowedBitsChange(controls::TObject& Sender);
    void SubnettedClick(controls::TObject& Sender);

    // The menus.
    void Practice1Click(controls::TObject& Sender);
    void Exit1Click(controls::TObject& Sender);
    void SubnetCalculator1Click(controls::TObject& Sender);
    void About1Click(controls::TObject& Sender);

    // The controls, named and ordered as in the window description.
    controls::TScrollBar* FirstOctet{};
    controls::TRadioGroup* ClassSelect{};
    controls::TScrollBar *SecondOctet{}, *thirdoctet{}, *FourthOctet{}, *BorrowedBits{};
    controls::TLabel *oct1min{}, *oct1max{}, *oct2min{}, *oct2max{}, *oct3min{}, *oct3max{}, *oct4min{}, *oct4max{};
    controls::TCheckBox* Subnetted{};
    controls::TLabel *oct1dec{}, *oct1bin{}, *oct2dec{}, *oct2bin{}, *oct3dec{}, *oct3bin{}, *oct4dec{}, *oct4bin{};
    controls::TLabel *bmin{}, *bmax{}, *borrowed{};
    controls::TPanel* snpanel{};
    controls::TLabel *sn2{}, *sn3{}, *sn4{}, *masklabel{}, *hostportion{}, *subnetportion{};
    controls::TPanel* Status{};
    controls::TLabel *totalsubnets{}, *usablesubnets{}, *totalhosts{}, *usablehosts{}, *totalusablehosts{},
        *thissubnet{}, *thishost{}, *totalsubnetsno{}, *useablesubnetsno{}, *totalhostsno{}, *usablehostsno{},
        *totalusablehostsno{};
    controls::TMainMenu* MainMenu1{};
    controls::TMenuItem *File1{}, *Exit1{}, *Help1{}, *SubnetCalculator1{}, *About1{};
    controls::TLabel *sn4d{}, *sn3d{}, *sn2d{}, *sn1d{}, *sn1{};

    // Practice: its File menu item, and the strip under the window that shows only while
    // practising, with the task, the verdict, the buttons and the score (PracticeMode.h).
    controls::TMenuItem* Practice1{};
    controls::TPanel* PracticePanel{};
    controls::TLabel *TaskLabel{}, *VerdictLabel{}, *ScoreLabel{};
    controls::TButton *CheckButton{}, *ShowAnswerButton{}, *NextButton{}, *StopButton{};
    std::unique_ptr<TSliderPractice> Practice;

private:
    void LoadWindow();
    void LoadMaskPanel();
    void LoadStatusPanel();
    void LoadMenu();
    void LoadPracticeStrip();
    void AttachHandlers();

    // What CalculateSubnet works out, read out together once a change has settled: the mask
    // as one line under the panel's caption, and the counts.
    controls::TResultGroup maskResult_;
    controls::TResultGroup countResults_;
};

extern TSnform* Snform;

// Plain routines of the unit.

// The lowest eight bits of value as eight binary digits, most significant first; a negative
// value gives eight zeros.
std::string DecToBin(int value);
// The text read as binary digits, most significant first: every "1" is a one bit, anything
// else a zero bit. Only the lowest 31 bits are kept, so no text can overflow the result.
int BinToDec(const std::string& text);
// Shows or hides what only matters while subnetting is on, and enables or disables the
// borrowed-bits bar.
void ShowSubnetControls(bool show);
// The subnet and host portions of the address under the current class and borrowed bits.
void ShowSubnetAndHost();
// 2 to the power n; 1 for n of 0 or less; beyond 62 it stays at the largest 64-bit value.
std::int64_t PowerOfTwo(int n);
// The mask byte by byte, the counts, then the portions.
void CalculateSubnet();
// The octet columns, the mask panel and the borrowed-bits bar, laid out against ClassSelect.
void ArrangeControls();
