// Editing a long text, in the headless model: a key (a caret move, a typed character and its
// Backspace) after a paste of 1 MiB against the same in a short text, in an edit and in a spin
// edit whose handler reads the number as the programs' do; typing a text one character at a
// time, at three lengths, whose cost per character should not grow with the length. Then the
// Qt binding's own part of a key in a long text, the line edit's setText, measured apart.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <string>

#include "Figures.h"
#include "controls/Application.h"
#include "controls/Edit.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"

namespace {

using controls::TKey;
using controls::TShiftState;

struct Window : controls::TForm {
    controls::TEdit& edit = Add<controls::TEdit>("Edit");
    controls::TSpinEdit& spin = Add<controls::TSpinEdit>("Spin");
    int read = 0;
    explicit Window(controls::TApplication& app) : TForm("Window", app) {
        spin.SetMaxValue(255);
        spin.OnChange = [this](controls::TObject&) { read += spin.Value(); };
    }
};

struct Model {
    controls::HeadlessPlatform platform;
    controls::TApplication application{platform};
    Window* window = nullptr;
    Model() { application.CreateForm(window); }
};

// Left and Right in turn, the caret at the end of a pasted text of range(0) bytes.
void KeyAfterPaste(benchmark::State& state) {
    Model model;
    controls::TEdit& edit = model.window->edit;
    edit.Paste(std::string(static_cast<std::size_t>(state.range(0)), 'x'));
    bool left = true;
    for (auto _ : state) {
        edit.KeyDown(left ? TKey::vkLeft : TKey::vkRight, TShiftState{});
        left = !left;
    }
    if (edit.Caret() != static_cast<int>(edit.Text().size()) && edit.Caret() != static_cast<int>(edit.Text().size()) - 1) state.SkipWithError("the caret went astray");
}
BENCHMARK(KeyAfterPaste)->Arg(16)->Arg(1 << 20);

// A character typed at the caret, then Backspace, in turn; with range(1) the caret is at the
// start, where every byte of the text moves.
void TypeAfterPaste(benchmark::State& state) {
    Model model;
    controls::TEdit& edit = model.window->edit;
    edit.Paste(std::string(static_cast<std::size_t>(state.range(0)), 'x'));
    if (state.range(1)) edit.KeyDown(TKey::vkHome, TShiftState{});
    bool type = true;
    for (auto _ : state) {
        if (type) edit.KeyPress("a");
        else edit.KeyDown(TKey::vkBack, TShiftState{});
        type = !type;
    }
    if (static_cast<int>(edit.Text().size()) != state.range(0) && static_cast<int>(edit.Text().size()) != state.range(0) + 1) state.SkipWithError("the text went astray");
}
BENCHMARK(TypeAfterPaste)->Args({16, 0})->Args({1 << 20, 0})->Args({1 << 20, 1});

// The same in a spin edit holding zeros and a 1, whose handler reads the value at each change.
void SpinTypeAfterPaste(benchmark::State& state) {
    Model model;
    controls::TSpinEdit& spin = model.window->spin;
    spin.Paste(std::string(static_cast<std::size_t>(state.range(0)) - 1, '0') + "1");
    bool type = true;
    for (auto _ : state) {
        if (type) spin.KeyPress("5");
        else spin.KeyDown(TKey::vkBack, TShiftState{});
        type = !type;
    }
    if (spin.Value() != 1 && spin.Value() != 15) state.SkipWithError("not the number expected");
}
BENCHMARK(SpinTypeAfterPaste)->Arg(16)->Arg(1 << 20);

// range(0) characters typed one at a time into an empty edit.
void Typing(benchmark::State& state) {
    Model model;
    controls::TEdit& edit = model.window->edit;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        edit.SetText("");
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) edit.KeyPress(i % 8 == 7 ? " " : "7");
    }
    if (static_cast<int>(edit.Text().size()) != count) state.SkipWithError("not every character went in");
}
BENCHMARK(Typing)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The Qt binding's part of a key in a text of range(0) bytes: the line edit is given the text
// and the caret anew, as the binding shows each change.
void QtLineEditSetText(benchmark::State& state) {
    QLineEdit line;
    line.setMaxLength(1 << 30);
    const QString texts[] = {QString(static_cast<qsizetype>(state.range(0)), u'x'),
                             QString(static_cast<qsizetype>(state.range(0)) + 1, u'x')};
    int which = 0;
    for (auto _ : state) {
        line.setText(texts[which]);
        line.setCursorPosition(static_cast<int>(texts[which].size()));
        which = 1 - which;
    }
}
BENCHMARK(QtLineEditSetText)->Arg(16)->Arg(1 << 20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    return bench::Main(argc, argv,
                       {
                           {"caret key, 16 B text", "KeyAfterPaste/16", 0},
                           {"caret key after a 1 MiB paste", "KeyAfterPaste/1048576", 1e-4},
                           {"typed character or Backspace, 16 B text", "TypeAfterPaste/16/0", 0},
                           {"typed character or Backspace at the end of 1 MiB", "TypeAfterPaste/1048576/0", 1e-4},
                           {"typed character or Backspace at the start of 1 MiB", "TypeAfterPaste/1048576/1", 1e-4},
                           {"spin edit: digit or Backspace, 16 B, value read", "SpinTypeAfterPaste/16", 0},
                           {"spin edit: digit or Backspace after 1 MiB, value read", "SpinTypeAfterPaste/1048576", 1e-4},
                           {"typing, per character, 1,000 characters", "Typing/1000", 0, 1'000},
                           {"typing, per character, 10,000 characters", "Typing/10000", 0, 10'000},
                           {"typing, per character, 100,000 characters", "Typing/100000", 0, 100'000},
                           {"Qt line edit setText, 16 B (the binding's)", "QtLineEditSetText/16", 0},
                           {"Qt line edit setText, 1 MiB (the binding's)", "QtLineEditSetText/1048576", 0},
                       },
                       {
                           {"caret key: 1 MiB / 16 B", "KeyAfterPaste/1048576", "KeyAfterPaste/16", 3},
                           {"typed at the end: 1 MiB / 16 B", "TypeAfterPaste/1048576/0", "TypeAfterPaste/16/0", 3},
                           {"spin edit digit: 1 MiB / 16 B", "SpinTypeAfterPaste/1048576", "SpinTypeAfterPaste/16", 3},
                           {"typing 100,000 / 1,000, per character", "Typing/100000", "Typing/1000", 100 * 2},
                       });
}
