// The slider calculator's screenshots of the README: subnetting off, the three kinds of address
// and an unusable subnet with three bits borrowed, and the help and about windows.

#include <QWidget>

#include "subnetslider/Link.h"
#include "subnetslider/PracticeMode.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"
#include "tests/qt/Screenshot.h"
#include "tests/qt/ScreenshotProgram.h"

namespace {

bool SaveScreenshots(const ProgramWindows& program, const QString& dir) {
    QWidget& main = program.main();
    QWidget& help = *program.windows[1];
    QWidget& about = *program.windows[2];
    TSnform& f = *Snform;

    // Class C network 192.168.1.0, subnetting off: the class's own mask.
    f.Show();
    f.ClassSelect->SetItemIndex(2);
    f.SecondOctet->SetPosition(168);
    f.thirdoctet->SetPosition(1);
    f.FourthOctet->SetPosition(77);
    bool ok = SaveScreenshot(main, dir + "/slider-off.png");

    // Three bits borrowed: the fourth octet splits into subnet 010 and five host bits.
    f.Subnetted->SetState(controls::TCheckBoxState::cbChecked);
    f.BorrowedBits->SetPosition(3);
    f.FourthOctet->SetPosition(64);  // 010 00000: the network address of subnet 2
    ok = SaveScreenshot(main, dir + "/slider-network.png") && ok;
    f.FourthOctet->SetPosition(95);  // 010 11111: its broadcast address
    ok = SaveScreenshot(main, dir + "/slider-broadcast.png") && ok;
    f.FourthOctet->SetPosition(77);  // 010 01101: host 13 of subnet 2
    ok = SaveScreenshot(main, dir + "/slider-host.png") && ok;
    f.FourthOctet->SetPosition(13);  // 000 01101: host 13 of subnet 0, which is not usable
    ok = SaveScreenshot(main, dir + "/slider-unusable.png") && ok;

    BriefHelp->Show();
    ok = SaveScreenshot(help, dir + "/slider-help.png") && ok;
    aboutform->Show();
    ok = SaveScreenshot(about, dir + "/slider-about.png") && ok;
    aboutform->Hide();
    BriefHelp->Hide();

    // Practising: the broadcast address of subnet 1 asked, the host part still wrong.
    ApplyLink(f, "practice&task=broadcast&net=192.168.1.0&bits=2&subnet=1");
    f.BorrowedBits->SetPosition(2);
    f.FourthOctet->SetPosition(120);  // 01 111000
    f.Practice->Check();
    ok = SaveScreenshot(main, dir + "/slider-practice.png") && ok;
    return ok;
}

}  // namespace

const ScreenshotProgram kScreenshotProgram{.startUp = StartUp, .save = SaveScreenshots};
