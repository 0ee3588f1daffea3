// The tabbed calculator: the refresh of "Subnet Details" for the first and the last of 4,194,304
// subnets, and against a bare loop that formats the same 256 rows; one keystroke that changes
// the class, in the model alone and through the real widgets.

#include <benchmark/benchmark.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>
#include <memory>

#include "Figures.h"
#include "controls/HeadlessPlatform.h"
#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

namespace {

// A started program without a window, on the given network, subnet bits and subnet.
struct Headless {
    Headless(const char* octet1, const char* bits, int subnet) {
        StartUp(application);
        application.Run();
        SubnetForm->IPSpinEdit1->SetText(octet1);
        SubnetForm->SubnetBitsSpinEdit->SetText(bits);
        SubnetForm->SelectASubnetSpinEdit->SetValue(subnet);
    }
    // What leaving "Main" runs.
    void Refresh() {
        bool allow = true;
        SubnetForm->TabbedNotebook1Change(*SubnetForm->TabbedNotebook1, 1, allow);
    }
    controls::HeadlessPlatform platform;
    controls::TApplication application{platform};
};

void DetailsRefresh22Bits(benchmark::State& state) {
    Headless program("10", "22", static_cast<int>(state.range(0)));
    for (auto _ : state) program.Refresh();
    if (SubnetForm->SubnetStringGrid->RowCount() != 5) state.SkipWithError("not the 4 rows of a subnet");
}
BENCHMARK(DetailsRefresh22Bits)->Arg(1)->Arg(4'194'304);

// 10.0.0.0 with 2 subnet bits, subnet 2: 256 rows, 10.64.0.0 to 10.64.0.255.
void DetailsRefresh256Rows(benchmark::State& state) {
    Headless program("10", "2", 2);
    for (auto _ : state) program.Refresh();
    if (SubnetForm->SubnetStringGrid->Cells(1, 256) != "010.064.000.255") state.SkipWithError("not the rows expected");
}
BENCHMARK(DetailsRefresh256Rows);

// The least a refresh must do: format those 256 rows, with the program's own formatting, into
// a grid of the same shape emptied beforehand (off the clock), as the refresh empties its own.
void BareRowsIntoGrid(benchmark::State& state) {
    controls::TStringGrid grid("Grid");
    grid.SetColCount(4);
    grid.SetRowCount(257);
    std::string dotted, binary;
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 1; r <= 256; ++r)
            for (int c = 0; c < 4; ++c) grid.SetCells(c, r, "");
        state.ResumeTiming();
        for (int r = 1; r <= 256; ++r) {
            BuildAddressStrings(10, 64, 0, static_cast<std::uint8_t>(r - 1), dotted, binary);
            grid.SetCells(0, r, std::to_string(r));
            grid.SetCells(1, r, dotted);
            grid.SetCells(2, r, binary);
            grid.SetCells(3, r, r == 1 ? "Subnet Address" : "Host");
        }
    }
}
BENCHMARK(BareRowsIntoGrid);

// Every keystroke changes the class: "19" (A) and "199" (C) in turn.
void KeystrokeHeadless(benchmark::State& state) {
    Headless program("19", "0", 0);
    bool longer = true;
    for (auto _ : state) {
        SubnetForm->IPSpinEdit1->SetText(longer ? "199" : "19");
        longer = !longer;
    }
}
BENCHMARK(KeystrokeHeadless);

// The same through the window: the key event, the binding, the cascade and every widget update;
// painted, also the repaint of all that changed before the next key, as the screen shows it.
void KeystrokeQt(benchmark::State& state, bool painted) {
    controls::qt::QtPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    const auto windows = controls::qt::BuildWindows(application);
    SubnetForm->Show();
    QWidget& main = *windows.front();
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main)) state.SkipWithError("the window did not become active");
    auto& spin = *main.findChild<QAbstractSpinBox*>("IPSpinEdit1");
    spin.setFocus();
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&spin, "19");
    QCoreApplication::processEvents();
    bool longer = true;
    for (auto _ : state) {
        QTest::keyClick(&spin, longer ? Qt::Key_9 : Qt::Key_Backspace);
        if (painted) QCoreApplication::processEvents();
        longer = !longer;
    }
    QCoreApplication::processEvents();
    if (SubnetForm->NetworkClassEdit->Text() != (longer ? "A" : "C")) state.SkipWithError("the keys did not reach the model");
}
BENCHMARK_CAPTURE(KeystrokeQt, updated, false);
BENCHMARK_CAPTURE(KeystrokeQt, painted, true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    return bench::Main(argc, argv,
                       {
                           {"Subnet Details refresh, 10.0.0.0/22 bits, first subnet", "DetailsRefresh22Bits/1", 0},
                           {"Subnet Details refresh, 10.0.0.0/22 bits, last subnet", "DetailsRefresh22Bits/4194304", 0},
                           {"Subnet Details refresh, 256 rows", "DetailsRefresh256Rows", 0},
                           {"bare loop formatting the same 256 rows", "BareRowsIntoGrid", 0},
                           {"keystroke changing the class, headless", "KeystrokeHeadless", 0},
                           {"the same through Qt, widgets updated", "KeystrokeQt/updated", 1e-3},
                           {"the same through Qt, widgets updated and painted", "KeystrokeQt/painted", 1e-3},
                       },
                       {
                           {"refresh: last subnet / first subnet", "DetailsRefresh22Bits/4194304", "DetailsRefresh22Bits/1", 1.1},
                           {"refresh of 256 rows / bare loop", "DetailsRefresh256Rows", "BareRowsIntoGrid", 1.5},
                       });
}
