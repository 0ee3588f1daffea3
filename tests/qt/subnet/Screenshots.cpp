// `subnet`'s screenshots of the README: the worked example on both pages, the about box, and
// an exercise of practice checked.

#include <QWidget>
#include <utility>

#include "subnet/About.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/PracticeMode.h"
#include "subnet/Startup.h"
#include "tests/qt/Screenshot.h"
#include "tests/qt/ScreenshotProgram.h"

namespace {

bool SaveScreenshots(const ProgramWindows& program, const QString& dir) {
    QWidget& main = program.main();
    QWidget& about = *program.windows[1];

    // The worked example: class C, 2 subnet bits, host 199.0.0.77, and its second subnet.
    SubnetForm->Show();
    SubnetForm->SubnetBitsSpinEdit->SetValue(2);
    SubnetForm->HostSpinEdit4->SetValue(77);
    bool ok = SaveScreenshot(main, dir + "/subnet-main.png");
    SubnetForm->SelectASubnetSpinEdit->SetValue(2);
    SubnetForm->TabbedNotebook1->SetPageIndex(1);
    ok = SaveScreenshot(main, dir + "/subnet-details.png") && ok;
    AboutBox->Show();
    ok = SaveScreenshot(about, dir + "/subnet-about.png") && ok;
    AboutBox->Hide();

    // Practising: a class B network with 4 subnet bits, three answers right, one wrong and one
    // left empty, checked.
    ApplyLink(*SubnetForm, "practice&net=172.16.0.0&bits=4&host=172.16.200.9&subnet=3&ask=counts,mask");
    TSubnetPractice& practice = *SubnetForm->Practice;
    using practice::TSubnetField;
    const std::pair<TSubnetField, const char*> answers[] = {
        {TSubnetField::Mask, "255.255.240.0"},
        {TSubnetField::Subnets, "16"},
        {TSubnetField::HostsPerSubnet, "4096"},
        {TSubnetField::UsableSubnets, "14"},
    };
    for (const auto& [field, answer] : answers) practice.EditOf(field).EditText(answer, 0);
    practice.Check();
    ok = SaveScreenshot(main, dir + "/subnet-practice.png") && ok;
    return ok;
}

}  // namespace

const ScreenshotProgram kScreenshotProgram{.startUp = StartUp, .save = SaveScreenshots};
