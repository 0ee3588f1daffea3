// The tabbed calculator: the refresh of "Subnet Details" for the first and the last of 4,194,304
// subnets, and against a bare loop that formats the same 256 rows; one keystroke that changes
// the class, in the model alone and through the real widgets, and against a bare loop that
// writes the same texts into the same widgets and paints them.

#include <benchmark/benchmark.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <memory>
#include <vector>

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

// The program in its real window, with the focus in IPSpinEdit1, which shows "19".
struct Window {
    Window() {
        StartUp(application);
        windows = controls::qt::BuildWindows(application);
        SubnetForm->Show();
        main().activateWindow();
        ready = QTest::qWaitForWindowActive(&main());
        spin().setFocus();
        QTest::keyClick(&spin(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&spin(), "19");
        QCoreApplication::processEvents();
    }
    QWidget& main() const { return *windows.front(); }
    QAbstractSpinBox& spin() const { return *main().findChild<QAbstractSpinBox*>("IPSpinEdit1"); }

    controls::qt::QtPlatform platform;
    controls::TApplication application{platform};
    std::vector<std::unique_ptr<controls::qt::QtForm>> windows;
    bool ready = false;
};

// The same through the window: the key event, the binding, the cascade and every widget update;
// painted, also the repaint of all that changed before the next key, as the screen shows it.
void KeystrokeQt(benchmark::State& state, bool painted) {
    Window window;
    if (!window.ready) state.SkipWithError("the window did not become active");
    bool longer = true;
    for (auto _ : state) {
        QTest::keyClick(&window.spin(), longer ? Qt::Key_9 : Qt::Key_Backspace);
        if (painted) QCoreApplication::processEvents();
        longer = !longer;
    }
    QCoreApplication::processEvents();
    if (SubnetForm->NetworkClassEdit->Text() != (longer ? "A" : "C")) state.SkipWithError("the keys did not reach the model");
}
BENCHMARK_CAPTURE(KeystrokeQt, updated, false);
BENCHMARK_CAPTURE(KeystrokeQt, painted, true);

// Left and Right in turn through the window, in IPSpinEdit1 holding a pasted text of range(0)
// bytes that is no number: the key event, the binding and the line edit shown the moved caret.
void CaretKeyQt(benchmark::State& state) {
    Window window;
    if (!window.ready) state.SkipWithError("the window did not become active");
    const std::string pasted(static_cast<std::size_t>(state.range(0)), 'x');
    window.application.Dispatch([&] {
        SubnetForm->IPSpinEdit1->SelectAll();
        SubnetForm->IPSpinEdit1->Paste(pasted);
    });
    QCoreApplication::processEvents();
    bool left = true;
    for (auto _ : state) {
        QTest::keyClick(&window.spin(), left ? Qt::Key_Left : Qt::Key_Right);
        left = !left;
    }
    if (SubnetForm->IPSpinEdit1->Text().size() != pasted.size()) state.SkipWithError("not the text pasted");
}
BENCHMARK(CaretKeyQt)->Arg(16)->Arg(1 << 20);

// The texts of the window's line edits (a spin edit's among them) and labels.
std::vector<QString> Texts(const std::vector<QLineEdit*>& edits, const std::vector<QLabel*>& labels) {
    std::vector<QString> texts;
    for (const QLineEdit* edit : edits) texts.push_back(edit->text());
    for (const QLabel* label : labels) texts.push_back(label->text());
    return texts;
}

// The least a painted keystroke must do: the texts that "199" and "19" leave in the window,
// written straight into the same widgets (signals blocked, as the binding writes them), and the
// repaint of what changed. The texts are taken from the program's own keystrokes beforehand.
void BareTextsQt(benchmark::State& state) {
    Window window;
    if (!window.ready) state.SkipWithError("the window did not become active");
    const QList<QLineEdit*> edits = window.main().findChildren<QLineEdit*>();
    const QList<QLabel*> labels = window.main().findChildren<QLabel*>();
    const std::vector<QLineEdit*> editList(edits.begin(), edits.end());
    const std::vector<QLabel*> labelList(labels.begin(), labels.end());
    const std::vector<QString> shorter = Texts(editList, labelList);
    QTest::keyClick(&window.spin(), Qt::Key_9);
    QCoreApplication::processEvents();
    const std::vector<QString> longer = Texts(editList, labelList);
    struct Write {
        QWidget* widget;
        QString texts[2];
    };
    std::vector<Write> writes;
    for (std::size_t i = 0; i < shorter.size(); ++i) {
        if (shorter[i] == longer[i]) continue;
        QWidget* widget = i < editList.size() ? static_cast<QWidget*>(editList[i]) : labelList[i - editList.size()];
        writes.push_back({widget, {shorter[i], longer[i]}});
    }
    if (writes.size() < 10) state.SkipWithError("fewer texts change than a change of class changes");
    int which = 0;
    for (auto _ : state) {
        for (const Write& write : writes) {
            const QSignalBlocker blocker(write.widget);
            if (auto* edit = qobject_cast<QLineEdit*>(write.widget))
                edit->setText(write.texts[which]);
            else
                static_cast<QLabel*>(write.widget)->setText(write.texts[which]);
        }
        QCoreApplication::processEvents();
        which = 1 - which;
    }
    state.counters["texts"] = static_cast<double>(writes.size());
}
BENCHMARK(BareTextsQt);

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
                           {"the same through Qt, widgets updated and painted", "KeystrokeQt/painted", 0},
                           {"bare loop writing its final texts into the same widgets, painted", "BareTextsQt", 0},
                           {"caret key through Qt, 16 B text", "CaretKeyQt/16", 0},
                           {"caret key through Qt, after a 1 MiB paste", "CaretKeyQt/1048576", 1e-3},
                       },
                       {
                           {"refresh: last subnet / first subnet", "DetailsRefresh22Bits/4194304", "DetailsRefresh22Bits/1", 1.1},
                           {"refresh of 256 rows / bare loop", "DetailsRefresh256Rows", "BareRowsIntoGrid", 1.5},
                           {"painted keystroke / bare loop of its texts", "KeystrokeQt/painted", "BareTextsQt", 1.2},
                       });
}
