// `subnet`'s screenshots of the README: the worked example on both pages, and the about box.

#include <QWidget>

#include "subnet/About.h"
#include "subnet/Main.h"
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
    return ok;
}

}  // namespace

const ScreenshotProgram kScreenshotProgram{.startUp = StartUp, .save = SaveScreenshots};
