// Writes the screenshots of the README: `subnet`'s windows as the real widgets draw them
// (`make screenshots` runs it on the offscreen platform).

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>

#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"
#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

namespace {

bool Save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(dir);

    controls::qt::QtPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    const auto windows = controls::qt::BuildWindows(application);
    QWidget& main = *windows[0];
    QWidget& about = *windows[1];

    // The worked example: class C, 2 subnet bits, host 199.0.0.77, and its second subnet.
    SubnetForm->Show();
    SubnetForm->SubnetBitsSpinEdit->SetValue(2);
    SubnetForm->HostSpinEdit4->SetValue(77);
    bool ok = Save(main, dir + "/subnet-main.png");
    SubnetForm->SelectASubnetSpinEdit->SetValue(2);
    SubnetForm->TabbedNotebook1->SetPageIndex(1);
    ok = Save(main, dir + "/subnet-details.png") && ok;
    AboutBox->Show();
    ok = Save(about, dir + "/subnet-about.png") && ok;
    return ok ? 0 : 1;
}
