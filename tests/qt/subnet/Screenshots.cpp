// Writes the screenshots of the README: `subnet`'s windows as the real widgets draw them
// (`make screenshots` runs it on the offscreen platform).

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"
#include "tests/qt/ProgramWindows.h"
#include "tests/qt/Screenshot.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(dir);

    const ProgramWindows program(StartUp);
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
    return ok ? 0 : 1;
}
