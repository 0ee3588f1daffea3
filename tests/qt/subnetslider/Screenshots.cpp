// Writes the slider calculator's screenshots of the README: its windows as the real widgets
// draw them (`make screenshots` runs it on the offscreen platform).

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"

namespace {

// Lets the paints that lay the main window out run to their end, then draws the window.
bool Save(QWidget& window, const QString& path) {
    QEventLoop settling;
    QTimer::singleShot(200, &settling, &QEventLoop::quit);
    settling.exec();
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
    QWidget& help = *windows[1];
    QWidget& about = *windows[2];
    TSnform& f = *Snform;

    // Class C network 192.168.1.0, subnetting off: the class's own mask.
    f.Show();
    f.ClassSelect->SetItemIndex(2);
    f.SecondOctet->SetPosition(168);
    f.thirdoctet->SetPosition(1);
    f.FourthOctet->SetPosition(77);
    bool ok = Save(main, dir + "/slider-off.png");

    // Three bits borrowed: the fourth octet splits into subnet 010 and five host bits.
    f.Subnetted->SetState(controls::TCheckBoxState::cbChecked);
    f.BorrowedBits->SetPosition(3);
    f.FourthOctet->SetPosition(64);  // 010 00000: the network address of subnet 2
    ok = Save(main, dir + "/slider-network.png") && ok;
    f.FourthOctet->SetPosition(95);  // 010 11111: its broadcast address
    ok = Save(main, dir + "/slider-broadcast.png") && ok;
    f.FourthOctet->SetPosition(77);  // 010 01101: host 13 of subnet 2
    ok = Save(main, dir + "/slider-host.png") && ok;
    f.FourthOctet->SetPosition(13);  // 000 01101: host 13 of subnet 0, which is not usable
    ok = Save(main, dir + "/slider-unusable.png") && ok;

    BriefHelp->Show();
    ok = Save(help, dir + "/slider-help.png") && ok;
    aboutform->Show();
    ok = Save(about, dir + "/slider-about.png") && ok;
    return ok ? 0 : 1;
}
