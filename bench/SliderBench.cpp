// The slider calculator: a drag of FourthOctet from 0 to 255, in the model alone and through
// the real widgets, reported per position.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "Figures.h"
#include "controls/HeadlessPlatform.h"
#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

namespace {

constexpr int kPositions = 256;

// Class /24, subnetting on, 2 bits borrowed: every position moves the portions and their lines.
void Subnet() {
    Snform->ClassSelect->ClickItem(2);
    Snform->Subnetted->Click();
}

void DragHeadless(benchmark::State& state) {
    controls::HeadlessPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    application.MainForm()->Show();
    Subnet();
    for (auto _ : state)
        for (int p = 0; p < kPositions; ++p) Snform->FourthOctet->Track(p);
    if (Snform->oct4bin->Caption() != "11111111") state.SkipWithError("the drag did not reach 255");
}
BENCHMARK(DragHeadless);

// Qt's own drag sets the slider position for every position the thumb passes, with the slider
// held down. Painted: each position is painted before the next, as the screen shows it;
// otherwise the widgets are updated and the paints wait until the drag ends.
void DragQt(benchmark::State& state, bool painted) {
    controls::qt::QtPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    const auto windows = controls::qt::BuildWindows(application);
    application.MainForm()->Show();
    QWidget& main = *windows.front();
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main)) state.SkipWithError("the window did not become active");
    Subnet();
    QCoreApplication::processEvents();
    auto& bar = *main.findChild<QScrollBar*>("FourthOctet");
    for (auto _ : state) {
        bar.setSliderDown(true);
        for (int p = 0; p < kPositions; ++p) {
            bar.setSliderPosition(p);
            if (painted) QCoreApplication::processEvents();
        }
        bar.setSliderDown(false);
        QCoreApplication::processEvents();
    }
    if (Snform->oct4bin->Caption() != "11111111") state.SkipWithError("the drag did not reach the model");
}
BENCHMARK_CAPTURE(DragQt, updated, false);
BENCHMARK_CAPTURE(DragQt, painted, true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    return bench::Main(argc, argv,
                       {
                           {"drag of FourthOctet 0 to 255, headless, per position", "DragHeadless", 0, kPositions},
                           {"the same through Qt, widgets updated, per position", "DragQt/updated", 0.5e-3, kPositions},
                           {"the same through Qt, widgets updated and painted, per position", "DragQt/painted", 0.5e-3,
                            kPositions},
                       },
                       {});
}
